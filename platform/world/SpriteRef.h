#pragma once
#include <string>

#include "platform/Math.h"

namespace Engine {

// A sprite as images and sprite renderers hold it: the name, filled in with what the sprite
// table knows of it. An empty name is no sprite.
struct SpriteRef {
    std::string name;
    Vector2 size{};                // pixels
    Vector2 pivot{0.5f, 0.5f};     // fraction of the size
    Color color{};                 // what a placeholder is drawn in
    // Pixels kept unstretched at each edge when an image is sliced.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace Engine
