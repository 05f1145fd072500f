/*
 * Answers which enabled boxes contain a world point, topmost first. Colliders add themselves to a
 * shared registry when enabled and leave it when disabled. A query walks that registry, tests the
 * point in each box's local space and sorts the hits by sprite layer, sprite order and depth.
 */
#include "platform/world/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"
#include "platform/world/SortingLayer.h"
#include "platform/world/SpriteRenderer.h"

namespace Engine {

namespace {

std::vector<BoxCollider2D*>& Registry() {
    static std::vector<BoxCollider2D*> colliders;
    return colliders;
}

struct DrawKey {
    int layer, order;
    float z;
};

DrawKey KeyOf(const BoxCollider2D* collider) {
    const SpriteRenderer* r = collider->GetComponent<SpriteRenderer>();
    const float z = collider->transform()->position().z;
    // A collider without a sprite still takes part, ranked as layer -1, order 0.
    return r ? DrawKey{SortingLayer::GetLayerValue(r->sortingLayerName()), r->sortingOrder(), z} : DrawKey{-1, 0, z};
}

// Whether `a` is on top of `b`.
bool Above(const BoxCollider2D* a, const BoxCollider2D* b) {
    const DrawKey ka = KeyOf(a), kb = KeyOf(b);
    if (ka.layer != kb.layer) return ka.layer > kb.layer;
    if (ka.order != kb.order) return ka.order > kb.order;
    return ka.z < kb.z;
}

}  // namespace

const std::vector<BoxCollider2D*>& BoxCollider2D::all() { return Registry(); }
void BoxCollider2D::OnEnable() { Registry().push_back(this); }
void BoxCollider2D::OnDisable() { std::erase(Registry(), this); }

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    // Uses the object's own z, so the point is tested in the object's plane whatever its depth.
    const Vector3 local = transform()->InverseTransformPoint({world.x, world.y, transform()->position().z});
    return std::abs(local.x - offset_.x) <= size_.x / 2 && std::abs(local.y - offset_.y) <= size_.y / 2;
}

Vector3 BoxCollider2D::worldCenter() const { return transform()->TransformPoint(offset_); }

void Physics2D::OverlapPointAll(Vector2 world, std::vector<BoxCollider2D*>& out) {
    out.clear();
    const auto& colliders = Registry();
    // Walks backwards so that the last enabled comes first; the stable sort then keeps that order
    // among equal keys. Both are needed for the tie rule.
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it)
        if ((*it)->OverlapPoint(world)) out.push_back(*it);
    std::stable_sort(out.begin(), out.end(), Above);
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 world) {
    // Kept between calls to reuse its storage; each query clears it first.
    static std::vector<BoxCollider2D*> hits;
    OverlapPointAll(world, hits);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace Engine
