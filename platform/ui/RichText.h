#pragma once
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace Engine::UI {

// One visible character of a text: where it is in the UTF-8 string and how it looks.
struct RichGlyph {
    std::size_t offset;
    std::size_t length;
    char32_t code;
    Color color;
    bool bold;
};

// The visible characters of `text`. With `rich`, the tags <color=#RRGGBB>, <color=#RRGGBBAA>,
// </color>, <b> and </b> are read and take no place; anything else stays literal text.
void ParseRichText(std::string_view text, bool rich, Color baseColor, bool baseBold, std::vector<RichGlyph>& out);

}  // namespace Engine::UI
