/*
 * Turns values into text and fills numbered placeholders in a format string. A FormatArg first
 * sorts its value into integer, real or text; FormatList then scans the format once from left to
 * right, hands what stands between two braces to FillItem and appends the text it gets back. A
 * failure travels up as nullopt, and FormatList turns it into a warning and keeps the placeholder.
 * Inserted text is not scanned again, so braces in an argument come out unchanged.
 */
#include "platform/Format.h"

#include <charconv>
#include <cmath>

#include "platform/Log.h"

namespace Engine {

namespace {

// Highest width an integer item may ask for: D99 is filled, D100 is refused and stays in the text.
constexpr std::size_t kMaxPadding = 99;

std::string RealText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0, so it loses its sign here.
    if (value == 0) return "0";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    // to_chars writes a small e: 1e8 comes out as 1e+08 and leaves as 1E+08.
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

// The whole text as a number without sign; nullopt for anything else.
std::optional<std::size_t> ParseCount(std::string_view text) {
    std::size_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end is compared as well:
    // 12a is refused, as are a sign, a blank and an overflowing number.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// "D" or "D<n>": the digits padded with zeros to n, the sign in front of them.
std::optional<std::string> IntegerText(bool negative, std::uint64_t magnitude, std::string_view itemFormat) {
    std::size_t width = 0;
    if (!itemFormat.empty()) {
        if (itemFormat[0] != 'D' && itemFormat[0] != 'd') return std::nullopt;
        if (itemFormat.size() > 1) {
            const std::optional<std::size_t> parsed = ParseCount(itemFormat.substr(1));
            if (!parsed || *parsed > kMaxPadding) return std::nullopt;
            width = *parsed;
        }
    }
    std::string text = std::to_string(magnitude);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    // The sign comes after the padding and does not count towards the width: -5 with D3 becomes
    // 005, then -005.
    if (negative) text.insert(0, 1, '-');
    return text;
}

std::optional<std::string> FillItem(std::string_view item, std::span<const FormatArg> args) {
    const std::size_t colon = item.find(':');
    const std::string_view itemFormat = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    const std::optional<std::size_t> position = ParseCount(item.substr(0, colon));
    if (!position || *position >= args.size()) return std::nullopt;
    return args[*position].Text(itemFormat);
}

}  // namespace

FormatArg::FormatArg(bool value) : kind_(Kind::Text), text_(value ? "True" : "False") {}
FormatArg::FormatArg(char value) : kind_(Kind::Text), text_(1, value) {}
FormatArg::FormatArg(float value) : kind_(Kind::Real), real_(value) {}
FormatArg::FormatArg(double value) : kind_(Kind::Real), real_(value) {}
FormatArg::FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
// A null pointer becomes an empty text, since std::string must not be built from null.
FormatArg::FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
FormatArg::FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}

std::optional<std::string> FormatArg::Text(std::string_view itemFormat) const {
    switch (kind_) {
        case Kind::Integer: return IntegerText(negative_, magnitude_, itemFormat);
        case Kind::Real:
            if (!itemFormat.empty()) return std::nullopt;
            return RealText(real_);
        case Kind::Text: return text_;
    }
    return std::nullopt;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        // Doubled braces must be tested before the placeholder search: {{0}} gives the literal {0}
        // and uses no argument.
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '}') {
            Log::Warning("unmatched '}' kept in format text: " + std::string(format));
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            Log::Warning("unmatched '{' kept in format text: " + std::string(format));
            // With no closing brace left, the rest cannot hold a placeholder, so it is copied
            // whole and the scan ends.
            out.append(format.substr(i));
            break;
        }
        const std::string_view placeholder = format.substr(i, close - i + 1);
        if (const std::optional<std::string> text = FillItem(placeholder.substr(1, placeholder.size() - 2), args)) {
            out += *text;
        } else {
            Log::Warning("format item " + std::string(placeholder) + " cannot be filled, kept in: " +
                         std::string(format));
            out.append(placeholder);
        }
        i = close + 1;
    }
    return out;
}

std::string ToString(float value) { return RealText(value); }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Searching on behind the inserted text keeps the loop finite when `to` contains `from`: a
    // replaced by aa grows once per match.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace Engine
