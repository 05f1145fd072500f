#include "core/views/PlayerName.h"

#include <cstddef>

#include "platform/Utf8.h"

namespace ZUV::Views::PlayerName {

namespace {

bool IsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The character that starts at `at` and its length in bytes; a byte that starts no well-formed
// character reads as itself, so it is never taken for white space.
char32_t Decode(const std::string& text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) {
        length = 1;
        return 0xFFFD;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (!Engine::IsUtf8Continuation(text[at + i])) {
            length = 1;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    return c;
}

}  // namespace

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t length = 0;
    while (begin < text.size() && IsWhiteSpace(Decode(text, begin, length))) begin += length;
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t start = Engine::Utf8CharacterStart(text, end - 1, begin);
        if (!IsWhiteSpace(Decode(text, start, length)) || start + length != end) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

}  // namespace ZUV::Views::PlayerName
