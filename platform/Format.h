#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

template <class T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t>;

// One value for Format, converted as the game's texts expect: integers in decimal, bools as
// "True"/"False", reals with up to 7 significant digits, texts as they are.
class FormatArg {
public:
    template <FormatInteger T>
    FormatArg(T value)
        : kind_(Kind::Integer),
          negative_(value < 0),
          magnitude_(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)) {}
    FormatArg(bool value);
    FormatArg(char value);
    FormatArg(float value);
    FormatArg(double value);
    FormatArg(std::string_view text);
    FormatArg(const char* text);
    FormatArg(const std::string& text);

    // The text for an item's format, the part after its colon ("" or "D<digits>" for integers);
    // nullopt when that format does not apply to this value.
    std::optional<std::string> Text(std::string_view itemFormat) const;

private:
    enum class Kind { Integer, Real, Text };
    Kind kind_;
    bool negative_ = false;
    std::uint64_t magnitude_ = 0;
    double real_ = 0;
    std::string text_;
};

// Fills "{0}", "{1:D3}", ... with the arguments; "{{" and "}}" stand for braces. The format is
// only ever read as placeholders and literal text. An item that cannot be filled (no such
// argument, a itemFormat that does not fit) and an unmatched brace are logged as warnings and kept
// as they stand.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

// Up to 7 significant digits, no trailing zeros: 15.000001f gives "15", 2.5f "2.5", 1e8f "1E+08".
std::string ToString(float value);

// Every `from` in `text` becomes `to`; what a replacement inserts is not searched again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace Engine
