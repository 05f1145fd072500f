/*
 * Keeps a shared list of enabled renderers, gives a renderer's local rectangle and compares two
 * for drawing order; the list itself stays in enabling order, not drawing order.
 */
#include "platform/world/SpriteRenderer.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/world/SortingLayer.h"

namespace Engine {

namespace {

std::vector<SpriteRenderer*>& Registry() {
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}

}  // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return Registry(); }
void SpriteRenderer::OnEnable() { Registry().push_back(this); }
void SpriteRenderer::OnDisable() { std::erase(Registry(), this); }

Rect SpriteRenderer::localBounds() const {
    // Keeps the division below off zero.
    const float ppu = sprite_.pixelsPerUnit > 0 ? sprite_.pixelsPerUnit : 100;
    const Vector2 size = sprite_.size / ppu;
    // A 200 by 100 pixel sprite at 100 per unit with a centred pivot gives {-1, -0.5, 2, 1}.
    return {-sprite_.pivot.x * size.x, -sprite_.pivot.y * size.y, size.x, size.y};
}

bool SpriteRenderer::DrawsBefore(const SpriteRenderer& a, const SpriteRenderer& b) {
    const int la = SortingLayer::GetLayerValue(a.layer_), lb = SortingLayer::GetLayerValue(b.layer_);
    if (la != lb) return la < lb;
    if (a.order_ != b.order_) return a.order_ < b.order_;
    // Equal z gives false both ways, as a sort's comparison needs.
    return a.transform()->position().z > b.transform()->position().z;
}

}  // namespace Engine
