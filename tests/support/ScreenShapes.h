#pragma once
#include <array>

namespace ZuvTest {

// A portrait screen in pixels, named for test names.
struct ScreenShape {
    const char* name;
    int width;
    int height;
};

// The ends of the portrait range the game fits, the shapes between them, and the reference the screens are laid out
// at (1080 x 1920).
inline constexpr std::array<ScreenShape, 4> kPortraitShapes{{
    {"Tablet3x4", 1536, 2048},
    {"Phone2x3", 1080, 1620},
    {"Reference9x16", 1080, 1920},
    {"Tall9x21", 1080, 2520},
}};

}  // namespace ZuvTest
