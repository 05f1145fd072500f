/*
 * Converts points, scales and Z rotations between a transform's local frame and world space. No
 * world value is stored: each is worked out on request by recursing through the parents up to the
 * root, so the cost grows with depth and a change to a parent shows at once.
 */
#include "platform/Transform.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

// Scale, then rotation, then offset: with scale 2, Z 90 and position (5,0,0), local (1,0,0)
// becomes (2,0,0), then (0,2,0), then (5,2,0) in the parent.
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    const Vector3 inParent = Rotate(scaled, localEuler_.z) + localPosition_;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the root down, hence the parent first and the steps in reverse.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Rotate(inParent - localPosition_, -localEuler_.z);
    // An axis scaled to zero has no inverse, so it gives 0 rather than a division by zero.
    auto safe = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {safe(unrotated.x, localScale_.x), safe(unrotated.y, localScale_.y), safe(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    const Vector3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

float Transform::worldRotationZ() const {
    const Transform* p = parent();
    return localEuler_.z + (p ? p->worldRotationZ() : 0.0f);
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* found = gameObject()->FindChild(path);
    return found ? found->transform() : nullptr;
}

}  // namespace Engine
