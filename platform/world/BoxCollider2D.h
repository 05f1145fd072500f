#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine {

// A rectangle in its object's local plane that point queries can find.
class BoxCollider2D : public Component {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    bool OverlapPoint(Vector2 world) const;
    // The centre in world space.
    Vector3 worldCenter() const;
    // Enabled colliders in the order they were enabled.
    static const std::vector<BoxCollider2D*>& all();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 size_{1, 1};
    Vector2 offset_{};
};

// Point queries over the enabled colliders of active objects. Where several hold the point,
// the one whose object's sprite is drawn on top comes first, then the one nearer the camera
// (smaller z), then the one enabled last.
class Physics2D {
public:
    static BoxCollider2D* OverlapPoint(Vector2 world);
    static void OverlapPointAll(Vector2 world, std::vector<BoxCollider2D*>& out);
};

}  // namespace Engine
