#pragma once
#include <string>

#include "platform/Math.h"

namespace Engine {

// A picture by name. Without art, the desktop draws it as a box of its colour with its name.
struct Sprite {
    std::string name;
    Vector2 size;   // pixels
    Vector2 pivot;  // pixels from the bottom-left corner
    Color color;
    bool operator==(const Sprite&) const = default;
};

}  // namespace Engine
