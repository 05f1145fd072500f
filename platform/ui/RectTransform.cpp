/*
 * Keeps two descriptions of a rect's place in step: the anchored position with its anchors and
 * pivot, and the local position of the Transform. `applied_` holds the local position last agreed
 * on, so a different one means the transform was moved directly; Absorb turns that move into a new
 * anchored position, and SyncIn then writes the local position that follows from the anchors.
 * World and screen queries first sync the chain of parents from the root down, because a parent's
 * change may not have reached this transform yet.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace Engine::UI {

namespace {

Rect RectFor(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 pivot) {
    const Vector2 size{parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                       parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    // The rect is measured from its pivot. In a parent 400 wide, anchors at 0.25 and 0.75 with a
    // size delta of 20 give a width of 220, and a pivot of 0.5 puts x at -110.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace

RectTransform* RectTransform::Of(const GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

GameObject* CreateUIObject(std::string name, GameObject* parent) {
    return GameObject::CreateWith<RectTransform>(std::move(name), parent);
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    return parent ? Of(parent) : nullptr;
}

Rect RectTransform::ParentRectValue() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const { return RectFor(ParentRectValue(), anchorMin_, anchorMax_, sizeDelta_, pivot_); }

// The point that the anchored position counts from: between the two anchors, as far along as the
// pivot. In a parent with x -200 and width 400, anchors 0 and 1 with pivot 0.5 give x = 0.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    return {parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::Absorb(const Rect& parentRect) const {
    const Vector3 local = localPosition();
    if (local.x == applied_.x && local.y == applied_.y) return;
    // Uses the present anchors and pivot, so it has to run before any of them changes.
    anchored_ = local.XY() - AnchorReference(parentRect);
    applied_ = local.XY();
}

Rect RectTransform::SyncIn(const Rect& parentRect) const {
    Absorb(parentRect);
    const Vector2 target = AnchorReference(parentRect) + anchored_;
    Vector3 local = localPosition();
    if (local.x != target.x || local.y != target.y) {
        local.x = target.x;
        local.y = target.y;
        // Syncing counts as const because it only brings the transform in line with the fields; z
        // is kept as it was.
        const_cast<RectTransform*>(this)->SetLocalPosition(local);
    }
    applied_ = target;
    return RectFor(parentRect, anchorMin_, anchorMax_, sizeDelta_, pivot_);
}

// Goes down parent first, since each child needs its parent's finished rect. A child without a
// RectTransform ends the descent on its branch.
void RectTransform::SyncChildren(const Rect& ownRect) const {
    GameObject* object = gameObject();
    for (std::size_t i = 0; i < object->childCount(); ++i)
        if (RectTransform* child = Of(object->GetChild(i))) child->SyncChildren(child->SyncIn(ownRect));
}

Affine2 RectTransform::LocalMatrix() const {
    return Affine2::Local(localPosition().XY(), localEulerAngles().z, localScale().XY());
}

void RectTransform::Moved() {
    // A move changes neither the size nor the pivot, so the children's local positions still hold
    // and need no sync.
    if (gameObject()) SyncIn(ParentRectValue());
}

void RectTransform::Changed() {
    // The rect that the children are anchored to may have changed, so the whole subtree is synced.
    // Without an object yet, only the fields are kept.
    if (gameObject()) SyncChildren(SyncIn(ParentRectValue()));
}

Vector2 RectTransform::anchoredPosition() const {
    if (gameObject()) Absorb(ParentRectValue());
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (gameObject()) Absorb(ParentRectValue());
    anchored_ = v;
    Moved();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Called for its side effect: a direct move must be absorbed while the old anchors still
    // apply, or it would be measured from the wrong point. The setters below do the same for their
    // fields.
    anchoredPosition();
    anchorMin_ = v;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchoredPosition();
    anchorMax_ = v;
    Changed();
}

void RectTransform::SetPivot(Vector2 v) {
    anchoredPosition();
    pivot_ = v;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    anchoredPosition();
    sizeDelta_ = v;
    Changed();
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 shift = v - offsetMin();
    sizeDelta_ = sizeDelta_ - shift;
    // Keeps the opposite corner still. With width 100 and pivot 0.5, a shift of 10 leaves width 90
    // and moves the pivot by 5, so offsetMax stays at 5 + 45 = 50 from the old anchored position.
    anchored_ = anchored_ + Vector2{shift.x * (1 - pivot_.x), shift.y * (1 - pivot_.y)};
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 shift = v - offsetMax();
    sizeDelta_ = sizeDelta_ + shift;
    // The mirror case: the pivot moves by its own share of the shift, which leaves offsetMin where
    // it was.
    anchored_ = anchored_ + Vector2{shift.x * pivot_.x, shift.y * pivot_.y};
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRectValue();
    Vector2 delta = sizeDelta_;
    // Solves the size formula for the delta: a width of 300 in a parent 400 wide with anchors 0
    // and 0.5 needs 300 - 200 = 100.
    if (axis == Axis::Horizontal) delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

namespace {

// Brings every frame from the root down to `rt` up to date; returns rt's rect.
Rect SyncChain(const RectTransform& rt) {
    GameObject* parent = rt.gameObject()->parent();
    const RectTransform* parentRect = parent ? RectTransform::Of(parent) : nullptr;
    // The chain ends at the first parent without a RectTransform; the rect there is laid out in an
    // empty one, so its size is just its size delta.
    return rt.SyncIn(parentRect ? SyncChain(*parentRect) : Rect{});
}

Affine2 ScreenMatrixOf(const RectTransform& rt) {
    GameObject* parent = rt.gameObject()->parent();
    if (const RectTransform* parentRect = parent ? RectTransform::Of(parent) : nullptr) {
        const Affine2 parentMatrix = ScreenMatrixOf(*parentRect);
        rt.SyncIn(parentRect->rect());
        return parentMatrix * rt.LocalMatrix();
    }
    rt.SyncIn(Rect{});
    // Only the topmost rect's canvas is asked; a nested canvas gets its matrix through its
    // parents.
    if (Canvas* canvas = rt.canvas()) return canvas->RootScreenMatrix();
    // Outside any canvas, world units are taken as screen pixels.
    return Affine2::Local(rt.Transform::position().XY(), rt.worldRotationZ(), rt.lossyScale().XY());
}

}  // namespace

Vector3 RectTransform::position() const {
    SyncChain(*this);
    return Transform::position();
}

void RectTransform::SetPosition(Vector3 world) {
    SyncChain(*this);
    Transform::SetPosition(world);
    // Stores the new place as an anchored position now, while the parent's rect is the one it was
    // set against.
    Absorb(ParentRectValue());
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    SyncChain(*this);
    return Transform::TransformPoint(local);
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    SyncChain(*this);
    return Transform::InverseTransformPoint(world);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = SyncChain(*this);
    // Order: lower left, upper left, upper right, lower right.
    const Vector2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) corners[i] = Transform::TransformPoint(local[i]);
}

Affine2 RectTransform::ScreenMatrix() const { return ScreenMatrixOf(*this); }

void RectTransform::GetScreenCorners(Vector2 (&corners)[4]) const {
    const Affine2 m = ScreenMatrix();
    const Rect r = rect();
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.x, r.y + r.height});
    corners[2] = m.Apply({r.x + r.width, r.y + r.height});
    corners[3] = m.Apply({r.x + r.width, r.y});
}

Rect RectTransform::ScreenRect() const {
    Vector2 c[4];
    GetScreenCorners(c);
    // The result is the upright box around the corners, so a square of side 100 turned by 45
    // degrees on screen gives about 141 each way.
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector2& p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Canvas* RectTransform::rootCanvas() const {
    const RectTransform* top = this;
    Canvas* found = canvas_;
    // Each canvas met on the way up replaces the one before, so the outermost wins. The result is
    // null when neither this rect nor those above it have one.
    for (const RectTransform* p = ParentRect(); p; p = p->ParentRect()) {
        top = p;
        if (p->canvas_) found = p->canvas_;
    }
    return top->canvas_ ? top->canvas_ : found;
}

}  // namespace Engine::UI
