#pragma once
#include "platform/Math.h"
#include "platform/anim/SkeletonComponent.h"

namespace Engine {

// A skeleton drawn inside a canvas, with a widget colour over its tint.
class SkeletonGraphic final : public SkeletonComponent {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    Color color_{};
};

}  // namespace Engine
