#pragma once
#include <cstdint>
#include <filesystem>

namespace Engine::Desktop {

// Writes 8-bit RGBA rows (`pitch` bytes apart) as a PNG file; false on any failure.
bool WritePng(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba, int pitch);

}  // namespace Engine::Desktop
