/*
 * Enters an enabled layout group in its RectTransform and arranges children in a row or column.
 * Arrange collects the active children with their present sizes, adds up the length they need, and
 * moves a cursor along the axis to place them one by one. Placing writes the child's fields
 * directly, so its transform moves only when the child is next synced.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace Engine::UI {

void LayoutGroup::OnEnable() {
    owner_ = RectTransform::Of(gameObject());
    if (owner_) owner_->layout_ = this;
}

void LayoutGroup::OnDisable() {
    if (owner_ && owner_->layout_ == this) owner_->layout_ = nullptr;
}

void LayoutGroup::CollectChildren(const Rect& ownRect) {
    children_.clear();
    GameObject* object = gameObject();
    for (std::size_t i = 0; i < object->childCount(); ++i) {
        GameObject* child = object->GetChild(i);
        RectTransform* rect = RectTransform::Of(child);
        if (!rect || !child->activeSelf()) continue;
        const Rect r = rect->SyncIn(ownRect);
        children_.push_back({rect, {r.width, r.height}});
    }
}

void LayoutGroup::Place(RectTransform& child, const Rect& ownRect, Vector2 offset, Vector2 size) {
    // Takes in a direct move of the transform first; left pending, it would replace the anchored
    // position set below at the next sync.
    child.Absorb(ownRect);
    child.anchorMin_ = child.anchorMax_ = {0, 1};
    child.sizeDelta_ = size;
    // Offsets run downwards while anchored y runs upwards: offset {10, 20}, size {100, 40} and
    // pivot {0.5, 0.5} give {60, -40}.
    child.anchored_ = {offset.x + size.x * child.pivot_.x, -offset.y - size.y * (1 - child.pivot_.y)};
}

void HorizontalOrVerticalLayoutGroup::Arrange(const Rect& ownRect) {
    CollectChildren(ownRect);
    if (children_.empty()) return;
    const RectOffset pad = padding();
    const Vector2 align = AlignmentOf(childAlignment());
    const Vector2 inner{ownRect.width - pad.left - pad.right, ownRect.height - pad.top - pad.bottom};
    float along = spacing_ * static_cast<float>(children_.size() - 1);
    for (const Child& c : children_) along += vertical_ ? c.size.y : c.size.x;
    // Only the space left over is shared out: an inner width of 300 with 200 taken and an
    // alignment of 0.5 starts the row at 50.
    float cursor = ((vertical_ ? inner.y : inner.x) - along) * (vertical_ ? align.y : align.x);
    for (const Child& c : children_) {
        Vector2 offset;
        if (vertical_) offset = {pad.left + (inner.x - c.size.x) * align.x, pad.top + cursor};
        else offset = {pad.left + cursor, pad.top + (inner.y - c.size.y) * align.y};
        Place(*c.rect, ownRect, offset, c.size);
        cursor += (vertical_ ? c.size.y : c.size.x) + spacing_;
    }
}

}  // namespace Engine::UI
