#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/world/SpriteRef.h"

namespace Engine {

// A sprite in the world, sized by its pixels per unit around its pivot.
class SpriteRenderer : public Component {
public:
    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    const std::string& sortingLayerName() const { return layer_; }
    void SetSortingLayerName(std::string layer) { layer_ = std::move(layer); }
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

    // The sprite's rectangle in local units.
    Rect localBounds() const;
    // Whether `a` is drawn before (below) `b`: by layer, order, then farther first.
    static bool DrawsBefore(const SpriteRenderer& a, const SpriteRenderer& b);
    // Enabled renderers in the order they were enabled.
    static const std::vector<SpriteRenderer*>& all();

    void OnEnable() override;
    void OnDisable() override;

private:
    SpriteRef sprite_;
    Color color_{};
    bool flipX_ = false, flipY_ = false;
    std::string layer_ = "Default";
    int order_ = 0;
};

}  // namespace Engine
