#pragma once
#include "platform/devgui/Texture2D.h"

namespace Kit {

class TextureExtensions {
public:
    enum class Rotation { Left = 0, Right = 1, HalfCircle = 2 };

    // Rearranges the pixels in place: on a square texture Left turns it a quarter anticlockwise,
    // Right a quarter clockwise, HalfCircle half round.
    static void Rotate(Engine::Texture2D& texture, Rotation rotation);
};

}  // namespace Kit
