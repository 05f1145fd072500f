#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Math.h"

// Static helpers the screens and the start-up chain share.
class CommonUIFunction {
public:
    // The preference "language" when set, else the device's language as one of the seven codes.
    static std::string GetLanguage();
    // The file's path in the persistent data folder.
    static std::string GetFilePath(const std::string& fileName);
    // Standard Base64 of the text's bytes.
    static std::string EncodeString(const std::string& text);
    // Nothing when the text is not Base64.
    static std::optional<std::string> DecodeString(const std::string& text);
    // Six lower-case hexadecimal digits, red first, no prefix.
    static std::string ColorToHex(Engine::Color color);
    // `min` plus a whole hundredth of the span, 0 to 100 times; it reaches `max` only when the
    // span is a multiple of 100.
    static std::int64_t RandomRange(std::int64_t min, std::int64_t max);
};
