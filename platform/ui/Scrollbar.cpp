/*
 * Keeps value and size within 0 to 1 and refits the handle in every setter; only SetValue raises
 * onValueChanged, after the new value is stored.
 */
#include "platform/ui/Scrollbar.h"

namespace Engine::UI {

void Scrollbar::SetValue(float v) {
    v = Clamp01(v);
    if (v == value_) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(v);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value_ = Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    size_ = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    // Value 0.5 with size 0.2 spans 0.4 to 0.6; value 1 spans 0.8 to 1, so the handle stays on the
    // track.
    const float start = value_ * (1 - size_);
    SetAnchorsAlong(handle_.Get(), direction_, start, start + size_);
}

}  // namespace Engine::UI
