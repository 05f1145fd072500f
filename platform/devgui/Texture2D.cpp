/*
 * Keeps a grid of 8-bit colours whose size is fixed at construction, so a replacement list is
 * measured against the pixels already held.
 */
#include "platform/devgui/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace Engine {

Color32 ToColor32(Color color) {
    // Rounds to the nearest step: 0.5 gives 127.5 and so 128, while 1.2 is clamped first and gives
    // 255.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Negative sizes count as 0; pixels_ is sized from the corrected members, which are declared
// before it.
Texture2D::Texture2D(int width, int height)
    : Object("Texture2D"),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

Color32 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_.empty() ? Color32{} : pixels_[static_cast<std::size_t>(y) * width_ + x];
}

bool Texture2D::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) return false;
    pixels_ = std::move(pixels);
    return true;
}

}  // namespace Engine
