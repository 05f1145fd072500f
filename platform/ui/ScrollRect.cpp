/*
 * Scrolls a content rect within a viewport by changing its anchored position. Dragging places the
 * content from positions saved at the start of the drag, while LateUpdate handles the spring back,
 * inertia and velocity tracking. Edges are measured in viewport units, then converted to the
 * content parent's units before being applied. Moves made here end in MoveContent, which refreshes
 * the scroll bars and then raises onValueChanged. A bar's own change comes back through
 * SetAxisNormalized.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Time.h"
#include "platform/ui/Scrollbar.h"

namespace Engine::UI {

namespace {

// Along gives a reference to write through; AxisOf reads from a copy and so also takes constants
// and temporaries.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Turns a distance past the edge into a smaller visible one that approaches viewSize but stays
// below it. For 100 past the edge of a 200 unit view, 100 * 0.55 / 200 = 0.275, and (1 - 1 /
// 1.275) * 200 is about 43. The sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    const float magnitude = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when elasticity is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The two tests agree when the step has reached or passed the target from either side. Going
    // from 0 to 10, an output of 10.5 gives true and true; going from 10 to 0, -0.5 gives false
    // and false. The value then lands on the target with speed 0.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    return viewport_ ? viewport_.Get() : RectTransform::Of(gameObject());
}

void ScrollRect::Attach(int axis, Scrollbar* bar) {
    Attached& slot = bars_[axis];
    // The old bar must be unsubscribed before the slot is overwritten, or it would go on moving
    // this content with its id lost.
    if (Scrollbar* old = slot.bar.Get()) old->onValueChanged.Unsubscribe(slot.subscription);
    slot = {bar, 0};
    if (bar) {
        // The bar may outlive this scroll view, so the handler holds a Ref and checks it at each
        // call instead of capturing `this`.
        Ref<ScrollRect> self(this);
        slot.subscription = bar->onValueChanged.Subscribe([self, axis](float value) {
            if (ScrollRect* s = self.Get()) s->SetAxisNormalized(axis, value);
        });
    }
    UpdateScrollbars();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = viewport();
    const Rect r = view ? view->rect() : Rect{};
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = viewport();
    if (!content || !view) return {};
    // Goes from content units to screen and back into viewport units, so the two rects may have
    // different parents and scales.
    const Affine2 toView = view->ScreenMatrix().Inverse() * content->ScreenMatrix();
    const Rect r = content->rect();
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    // All four corners are needed because a rotated content may have its extremes at any of them.
    for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y},
                           Vector2{r.x + r.width, r.y + r.height}}) {
        const Vector2 p = toView.Apply(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // A content smaller than the view is treated as filling it, around its pivot.
    const Bounds view_ = ViewBounds();
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 300 high, a content 100 high and a pivot at the top (y = 1), the excess of
        // 200 all goes below the content. It then counts as exactly filling the view, and rests
        // against the top edge.
        const float excess = (AxisOf(view_.max, axis) - AxisOf(view_.min, axis)) - (AxisOf(b.max, axis) - AxisOf(b.min, axis));
        if (excess > 0) {
            Along(b.min, axis) -= excess * AxisOf(pivot, axis);
            Along(b.max, axis) += excess * (1 - AxisOf(pivot, axis));
        }
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movement_ == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min = content.min + delta;
    content.max = content.max + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        // One edge per axis is enough, since ContentBounds makes the content at least as large as
        // the view. With the view from 0 to 300 and the content from 20 to 520, the offset is -20.
        if (AxisOf(content.min, axis) > AxisOf(view.min, axis))
            Along(offset, axis) = AxisOf(view.min, axis) - AxisOf(content.min, axis);
        else if (AxisOf(content.max, axis) < AxisOf(view.max, axis))
            Along(offset, axis) = AxisOf(view.max, axis) - AxisOf(content.max, axis);
    }
    return offset;
}

Vector2 ScrollRect::ViewToContentParent(Vector2 v) const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = viewport();
    GameObject* parent = content ? content->gameObject()->parent() : nullptr;
    const RectTransform* parentRect = parent ? RectTransform::Of(parent) : nullptr;
    if (!parentRect || !view) return v;
    // Only the linear part is applied because `v` is a distance; the translation would shift it.
    return (parentRect->ScreenMatrix().Inverse() * view->ScreenMatrix()).ApplyLinear(v);
}

Vector2 ScrollRect::PointerInView(Vector2 screen) const {
    const RectTransform* view = viewport();
    return view ? view->ScreenMatrix().Inverse().Apply(screen) : screen;
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    if (!horizontal_) anchored.x = current.x;
    if (!vertical_) anchored.y = current.y;
    MoveContent(anchored);
}

void ScrollRect::MoveContent(Vector2 anchored) {
    RectTransform* content = content_.Get();
    // An unchanged position ends here, without touching the bars or raising the event.
    if (!content || anchored == content->anchoredPosition()) return;
    content->SetAnchoredPosition(anchored);
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content_) return;
    velocity_ = {};
    dragging_ = true;
    // Both starting points are kept for the whole drag. OnDrag works from them rather than adding
    // up moves, so the content returns to its place when the pointer does.
    pointerStart_ = PointerInView(data.position);
    contentStart_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content_) return;
    const Vector2 pointerDelta = PointerInView(data.position) - pointerStart_;
    Vector2 position = contentStart_ + ViewToContentParent(pointerDelta);
    const Vector2 current = content_->anchoredPosition();
    // ContentBounds sees the content where it is now, so the part of the drag already applied is
    // taken off. If 30 of 50 units are done, only the other 20 are tested.
    const Vector2 offset = CalculateOffset(pointerDelta - (current - contentStart_));
    position = position + ViewToContentParent(offset);
    if (movement_ == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        // The position has just been pulled fully back to the edge; this lets it out again by the
        // damped distance, so the content lags behind the finger.
        for (int axis = 0; axis < 2; ++axis)
            if (AxisOf(offset, axis) != 0)
                Along(position, axis) -= RubberDelta(AxisOf(offset, axis), AxisOf(view.max, axis) - AxisOf(view.min, axis));
    }
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    const auto dt = static_cast<float>(Time::unscaledDeltaTime);
    const Vector2 offset = CalculateOffset({});
    // Nothing moves while a finger holds the content, or when it is in bounds and at rest.
    if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 position = content->anchoredPosition();
        const Vector2 parentOffset = ViewToContentParent(offset);
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Along(velocity_, axis);
            if (movement_ == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                Along(position, axis) = SmoothDamp(AxisOf(position, axis), AxisOf(position, axis) + AxisOf(parentOffset, axis),
                                                  speed, elasticity_, dt);
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, so the power of dt makes
                // the slowdown independent of frame rate. At 0.135, a speed of 1000 falls to 135
                // in a second; below 1 it is cut to 0 so that the motion ends.
                speed *= std::pow(deceleration_, dt);
                if (std::abs(speed) < 1) speed = 0;
                Along(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // The content has not been moved yet, so the planned step is tested as a delta and any
        // overshoot is taken back before it shows.
        if (movement_ == MovementType::Clamped)
            position = position + ViewToContentParent(CalculateOffset(position - content->anchoredPosition()));
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        const Vector2 moved = (content->anchoredPosition() - previous_) / dt;
        // Velocity follows the drag smoothly, so one uneven frame does not decide the throw. With
        // dt = 0.02, a fifth of the gap to the latest speed is closed.
        velocity_ = {Lerp(velocity_.x, moved.x, std::min(1.0f, dt * 10)), Lerp(velocity_.y, moved.y, std::min(1.0f, dt * 10))};
    }
    // Saved after this frame's movement, so that the next difference covers one frame only.
    previous_ = content->anchoredPosition();
}

// Ends a drag cut short by disabling; OnDrag then does nothing until a new drag begins.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

Vector2 ScrollRect::normalizedPosition() const {
    const Bounds view = ViewBounds(), content = ContentBounds();
    Vector2 result{};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (AxisOf(content.max, axis) - AxisOf(content.min, axis)) - (AxisOf(view.max, axis) - AxisOf(view.min, axis));
        // With nothing hidden there is no range to divide by, so the result is one of the two
        // ends. Otherwise, a content of 500 in a view of 300 hides 200, and with 50 of it below
        // the view the result is 0.25.
        if (hidden <= 0) Along(result, axis) = AxisOf(view.min, axis) > AxisOf(content.min, axis) ? 1.0f : 0.0f;
        else Along(result, axis) = (AxisOf(view.min, axis) - AxisOf(content.min, axis)) / hidden;
    }
    return result;
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Bounds view = ViewBounds(), bounds = ContentBounds();
    const float hidden = (AxisOf(bounds.max, axis) - AxisOf(bounds.min, axis)) - (AxisOf(view.max, axis) - AxisOf(view.min, axis));
    Vector2 delta{};
    // The inverse of normalizedPosition: the content's lower edge should lie value * hidden below
    // the view's. With 200 hidden and 50 already below, a value of 1 gives a delta of -150. The
    // value is not clamped, and MoveContent applies it even on an axis closed to dragging.
    Along(delta, axis) = AxisOf(view.min, axis) - value * hidden - AxisOf(bounds.min, axis);
    MoveContent(content->anchoredPosition() + ViewToContentParent(delta));
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // The axes are moved one after the other, so a change in both raises onValueChanged twice, the
    // first time with the old y.
    SetAxisNormalized(0, position.x);
    SetAxisNormalized(1, position.y);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetAxisNormalized(1, y); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetAxisNormalized(0, x); }

void ScrollRect::UpdateScrollbars() {
    if (!content_) return;
    const Bounds view = ViewBounds(), content = ContentBounds();
    const Vector2 position = normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars_[axis].bar.Get();
        if (!bar) continue;
        const float contentSize = AxisOf(content.max, axis) - AxisOf(content.min, axis);
        const float viewSize = AxisOf(view.max, axis) - AxisOf(view.min, axis);
        bar->SetSize(contentSize > 0 ? Clamp01(viewSize / contentSize) : 1);
        // Setting the value silently keeps the bar from calling back into SetAxisNormalized while
        // the content is being moved.
        bar->SetValueWithoutNotify(AxisOf(position, axis));
    }
}

}  // namespace Engine::UI
