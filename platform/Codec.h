#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Base64 with the standard alphabet and "=" padding.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
// nullopt for anything but padded Base64 of the standard alphabet (no blanks or line breaks).
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

// Percent-encodes every byte but the unreserved A-Z a-z 0-9 - _ . ~; a blank becomes "%20".
std::string EscapeURL(std::string_view text);

}  // namespace Engine
