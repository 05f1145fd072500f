/*
 * Tweens the target between its resting scale and a pressed scale as pointer events arrive.
 */
#include "core/animation/ButtonScale.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/ui/Button.h"

void ButtonScale::Awake() {
    if (!TargetObject) TargetObject = gameObject();
    // Read once, before any press. Both tweens start from this value, so quick repeated presses do
    // not shrink the target further each time.
    _currentScale = TargetObject->transform()->localScale();
    _button = gameObject()->GetComponent<Engine::UI::Button>();
}

bool ButtonScale::ButtonEnabled() const { return _button && _button->enabled(); }

void ButtonScale::TweenTo(Engine::Vector3 scale) const {
    // Unscaled time keeps the effect running while game time is paused.
    if (TargetObject) Engine::TweenScale(TargetObject->transform(), scale, TweenPeriod).SetUnscaled();
}

void ButtonScale::OnPointerDown(Engine::UI::PointerEventData&) {
    if (ButtonEnabled()) TweenTo(_currentScale * TargetScale);
}

void ButtonScale::OnPointerUp(Engine::UI::PointerEventData&) {
    if (ButtonEnabled()) TweenTo(_currentScale);
}

void ButtonScale::OnPointerExit(Engine::UI::PointerEventData&) { TweenTo(_currentScale); }
