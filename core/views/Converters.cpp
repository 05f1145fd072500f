/*
 * Turns counts of seconds and plain numbers into display text, and sizes sprites to a box. The
 * functions work from their arguments alone and keep no state, so calls may come in any order.
 * InlineTimerText builds on UnitTimerText and trims its trailing blank.
 */
#include "core/views/Converters.h"

#include <cmath>

#include "platform/Format.h"
#include "platform/world/SpriteRef.h"

namespace {

constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;

// Two digits, zero-padded.
std::string TwoDigits(std::int64_t value) { return Engine::Format("{0:D2}", value); }

}  // namespace

// Writes from the largest unit down and, once one is written, stops at the first unit that is
// zero: 86700 s is a day and five minutes, yet two units give "1d " and not "1d 5m".
std::string Converters::UnitTimerText(std::int64_t seconds, bool showSecond, int unitCount) {
    if (seconds == 0) return showSecond ? "0s" : "<1m";
    if (unitCount <= 0) return {};
    const std::int64_t days = seconds / kDay;
    const std::int64_t hours = seconds % kDay / kHour;
    const std::int64_t minutes = seconds % kHour / kMinute;
    const std::int64_t secs = seconds % kMinute;
    std::string text;
    int units = 0;
    // Writes one unit, with a blank when another may follow; true once the count is used up.
    const auto write = [&](std::int64_t value, const char* unit) {
        text += std::to_string(value) + unit;
        if (++units >= unitCount) return true;
        text += ' ';
        return false;
    };
    if (days >= 1 && write(days, "d")) return text;
    if (hours > 0) {
        if (write(hours, "h")) return text;
    } else if (days >= 1) {
        return text;
    }
    if (minutes > 0) {
        if (write(minutes, "m")) return text;
    } else if (hours > 0) {
        return text;
    }
    // Reached while the count still has room. A whole minute keeps its trailing blank: 300 s gives
    // "5m " with seconds shown.
    if (!showSecond) return text + "<1m";
    if (secs > 0) text += std::to_string(secs) + "s";
    return text;
}

std::string Converters::InlineTimerText(std::int64_t seconds) {
    std::string time = UnitTimerText(seconds, true, 2);
    while (!time.empty() && time.back() == ' ') time.pop_back();
    return time;
}

std::string Converters::ShortenNumberText(std::int64_t value) {
    // 99999999 still gives "99999K", one more gives "100M". Negative values fall through and are
    // written in full.
    if (value > 99'999'999) return std::to_string(value / 1'000'000) + "M";
    if (value >= 100'000) return std::to_string(value / 1'000) + "K";
    return std::to_string(value);
}

std::string Converters::TimerText(std::int64_t seconds) {
    const std::int64_t hours = seconds % kDay / kHour;
    const std::int64_t minutes = seconds % kHour / kMinute;
    const std::int64_t secs = seconds % kMinute;
    if (hours < 1) return TwoDigits(minutes) + ":" + TwoDigits(secs);
    return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

std::string Converters::FloatText(float value) {
    // Worked in double so that the product is not rounded up to a half: 0.35f lies just under 0.35
    // and gives 0.3.
    const double rounded = std::nearbyint(static_cast<double>(value) * 10) / 10;
    if (rounded == std::trunc(rounded)) return Engine::Format("{0}", static_cast<std::int64_t>(rounded));
    return Engine::ToString(static_cast<float>(rounded));
}

Engine::Vector2 Converters::GetSpriteResize(const Engine::SpriteRef* sprite, float maxWidth, float maxHeight) {
    // Without a usable size the bounds come back unchanged, which also keeps zero out of the
    // divisions below.
    if (!sprite || !*sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return {maxWidth, maxHeight};
    const Engine::Vector2 size = sprite->size;
    if (size.x >= size.y) return {maxWidth, size.y * maxHeight / size.x};
    return {size.x * maxWidth / size.y, maxHeight};
}

std::string Converters::LowerText(std::string text) {
    // Bytes outside A to Z pass unchanged, so UTF-8 text stays intact.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}
