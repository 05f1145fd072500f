/*
 * Holds a value within two bounds and maps it to and from a fraction of the track. Value and bound
 * changes pass through Set, which constrains, stores and redraws before it notifies, so listeners
 * read the new state. Presses and drags take the reverse path: FollowPointer turns a screen point
 * into a fraction and then into a value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

float Slider::Constrain(float v) const {
    // The bounds may be reversed, but std::clamp needs them in ascending order.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    const bool changed = v != value_;
    value_ = v;
    // Redraws even for an unchanged value, because a bound may have moved: 5 in 0 to 10 sits at
    // 0.5, but in 0 to 20 at 0.25.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

// Also works for reversed bounds: 7.5 between 10 and 0 gives -2.5 / -10 = 0.25.
float Slider::normalizedValue() const { return max_ == min_ ? 0 : Clamp01((value_ - min_) / (max_ - min_)); }
void Slider::SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, t)); }

void Slider::SetFillRect(RectTransform* rect) {
    fill_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    SetAnchorsAlong(fill_.Get(), direction_, 0, t);
    SetAnchorsAlong(handle_.Get(), direction_, t, t);
}

void Slider::FollowPointer(Vector2 screen) {
    // Measures along the parent, since the handle and fill themselves move with the value.
    const RectTransform* area = handle_ ? RectTransform::Of(handle_->gameObject()->parent())
                                : fill_ ? RectTransform::Of(fill_->gameObject()->parent())
                                        : RectTransform::Of(gameObject());
    if (!area) area = RectTransform::Of(gameObject());
    if (area) SetNormalizedValue(FractionAlong(*area, direction_, screen));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data.position);
}

}  // namespace Engine::UI
