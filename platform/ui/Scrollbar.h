#pragma once
#include "platform/Event.h"
#include "platform/ui/Direction.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

// Shows how far a scroll view has scrolled: a handle of `size` (the visible share) at `value`.
class Scrollbar : public Selectable {
public:
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float size);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;

private:
    void UpdateVisuals();

    float value_ = 0, size_ = 0.2f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handle_;
};

}  // namespace Engine::UI
