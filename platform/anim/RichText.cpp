/*
 * Measures and cuts marked-up UTF-8 text by what a reader sees. CountVisible and VisiblePrefix
 * walk the string in the same steps: a recognised tag is skipped whole and counts nothing,
 * anything else advances one code point and counts one.
 */
#include "platform/anim/RichText.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

std::size_t CharacterLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text is shortened, so callers never step past the end.
    return std::min(length, text.size() - pos);
}

}  // namespace

std::size_t RichText::TagLength(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    for (std::string_view fixed : std::array<std::string_view, 3>{"</color>", "<b>", "</b>"})
        if (rest.starts_with(fixed)) return fixed.size();
    constexpr std::string_view colorOpen = "<color=";
    if (!rest.starts_with(colorOpen)) return 0;
    // Meeting "<" first means the tag was never closed, so its characters count as visible.
    const std::size_t close = rest.find_first_of("<>", colorOpen.size());
    return close != std::string_view::npos && rest[close] == '>' ? close + 1 : 0;
}

std::size_t RichText::CountVisible(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t tag = TagLength(text, pos);
        if (tag == 0) ++count;
        pos += tag > 0 ? tag : CharacterLength(text, pos);
    }
    return count;
}

std::string RichText::VisiblePrefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t shown = 0; pos < text.size() && shown < count;) {
        const std::size_t tag = TagLength(text, pos);
        if (tag == 0) ++shown;
        pos += tag > 0 ? tag : CharacterLength(text, pos);
    }
    // The loop stops right after the last counted character. For "<b>hi</b>" and a count of 2 that
    // is position 5; this moves it to 9 and keeps the closing tag.
    if (count >= CountVisible(text)) pos = text.size();
    return std::string(text.substr(0, pos));
}

}  // namespace Engine
