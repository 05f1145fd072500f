#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine {

// A colour with 8-bit channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

Color32 ToColor32(Color color);

// A texture with pixel access. Pixels run row by row from the bottom row up, each row from
// left to right; what SetPixels writes is drawn from the next Apply on.
class Texture2D : public Object {
public:
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Color32>& GetPixels() const { return pixels_; }
    Color32 GetPixel(int x, int y) const;
    // Takes exactly width x height pixels; a list of another length is refused.
    bool SetPixels(std::vector<Color32> pixels);
    void Apply() { ++version_; }
    // Grows at every Apply: a drawer keeps its copy while the version stays.
    std::uint64_t version() const { return version_; }

private:
    int width_, height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 0;
};

}  // namespace Engine
