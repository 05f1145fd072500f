#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine::UI {

// A copy of the object's graphic drawn behind it, offset and in another colour.
class Shadow : public Component {
public:
    Color effectColor() const { return color_; }
    void SetEffectColor(Color color) { color_ = color; }
    Vector2 effectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 distance) { distance_ = distance; }
    // Whether the graphic's alpha scales the effect's.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value) { useGraphicAlpha_ = value; }
    // Drawn at the four diagonal offsets instead of one.
    virtual bool isOutline() const { return false; }

private:
    Color color_{0, 0, 0, 0.5f};
    Vector2 distance_{1, -1};
    bool useGraphicAlpha_ = true;
};

class Outline : public Shadow {
public:
    bool isOutline() const override { return true; }
};

}  // namespace Engine::UI
