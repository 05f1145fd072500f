#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Whether `byte` continues a character rather than starting one.
constexpr bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
// Where the character holding the byte at `at` starts, going back no further than `floor`: a cut
// there never splits a character.
std::size_t Utf8CharacterStart(std::string_view text, std::size_t at, std::size_t floor = 0);

// Decodes UTF-8; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Engine
