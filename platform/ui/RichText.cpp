/*
 * Splits a UTF-8 string into glyphs, stamping each with the colour and boldness in force at its
 * place. The parser walks the text once with a stack of colours and a bold depth: a recognised tag
 * changes that state and is skipped, while other input is decoded one sequence at a time. Offsets
 * point into the text as given, tags included.
 */
#include "platform/ui/RichText.h"

#include <optional>

namespace Engine::UI {

namespace {

// One UTF-8 sequence at `i`; a broken one reads as U+FFFD of one byte.
char32_t Decode(std::string_view s, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    length = 1;
    if (lead < 0x80) return lead;
    // The lead byte tells how many continuation bytes follow, and the mask below drops its marker
    // bits. For E2 82 AC, `more` is 2, the lead gives 2, and the other two bytes bring the code to
    // 0x20AC.
    const std::size_t more = (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : 0;
    if (more == 0 || i + more >= s.size()) return 0xFFFD;
    char32_t code = lead & (0x3F >> more);
    for (std::size_t k = 1; k <= more; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    length = more + 1;
    return code;
}

std::optional<Color> HexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t p = 0; p < hex.size() / 2; ++p) {
        int value = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char c = hex[p * 2 + k];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        parts[p] = static_cast<float>(value) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

void ParseRichText(std::string_view text, bool rich, Color baseColor, bool baseBold, std::vector<RichGlyph>& out) {
    out.clear();
    std::vector<Color> colors{baseColor};
    int bold = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") ++bold;
                else if (tag == "/b") bold = bold > 0 ? bold - 1 : 0;
                else if (tag == "/color") {
                    // The base colour stays at the bottom, so a stray closing tag leaves
                    // colors.back() valid.
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.starts_with("color=#")) {
                    if (auto color = HexColor(tag.substr(7))) colors.push_back(*color);
                    else known = false;
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unknown or unclosed tag falls through to here: only its '<' is emitted, and the rest
        // is read as ordinary text.
        std::size_t length = 1;
        const char32_t code = Decode(text, i, length);
        out.push_back({i, length, code, colors.back(), baseBold || bold > 0});
        i += length;
    }
}

}  // namespace Engine::UI
