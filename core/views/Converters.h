#pragma once
#include <cstdint>
#include <string>

#include "platform/Math.h"

namespace Engine {
struct SpriteRef;
}

// Formatting of times and numbers shared by every screen.
class Converters {
public:
    // A remaining time in whole days, hours, minutes and seconds, such as "1d 4h" or "12m 5s".
    static std::string UnitTimerText(std::int64_t seconds, bool showSecond, int unitCount);
    // The same up to two units with seconds, without the blank a single unit ends in, for a time set inside a
    // sentence.
    static std::string InlineTimerText(std::int64_t seconds);
    // 100000 and up in thousands ("K"), above 99999999 in millions ("M"), remainders dropped.
    static std::string ShortenNumberText(std::int64_t value);
    // "mm:ss" under an hour, else "h:mm:ss"; whole days are not shown.
    static std::string TimerText(std::int64_t seconds);
    // One decimal place, halves to even; none when the value is whole.
    static std::string FloatText(float value);
    // ASCII letters in lower case, as statistics names are written.
    static std::string LowerText(std::string text);
    // The largest size within the bounds that keeps the sprite's proportions.
    static Engine::Vector2 GetSpriteResize(const Engine::SpriteRef* sprite, float maxWidth, float maxHeight);
};
