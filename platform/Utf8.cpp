/*
 * Converts between UTF-8 bytes and code points and finds character boundaries. Malformed input
 * does not stop decoding but turns into U+FFFD, so such text does not encode back to the same
 * bytes.
 */
#include "platform/Utf8.h"

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t code = lead;
        if (lead >= 0x80) {
            if ((lead >> 5) == 6) extra = 1, code = lead & 0x1F;
            else if ((lead >> 4) == 14) extra = 2, code = lead & 0x0F;
            else if ((lead >> 3) == 30) extra = 3, code = lead & 0x07;
            else extra = text.size();  // a stray continuation byte
        }
        // A stray byte, whose `extra` is the whole text's size, fails this test, as does a
        // character cut off by the end of the text.
        bool ok = i + extra < text.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(ok ? code : U'\uFFFD');
        // A bad sequence skips only its lead, so what follows is read afresh: E2 82 41 gives
        // U+FFFD, U+FFFD, 'A'.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// `at` must index a byte of `text` whenever it lies above `floor`.
std::size_t Utf8CharacterStart(std::string_view text, std::size_t at, std::size_t floor) {
    while (at > floor && IsUtf8Continuation(text[at])) --at;
    return at;
}

}  // namespace Engine
