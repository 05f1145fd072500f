/*
 * Declares a press effect driven by pointer down, up and exit, which scales one target object.
 */
#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/EventHandlers.h"

namespace Engine::UI {
class Button;
}

// Shrinks the target a little while an enabled button is pressed.
class ButtonScale : public Engine::Component,
                    public Engine::UI::IPointerDownHandler,
                    public Engine::UI::IPointerUpHandler,
                    public Engine::UI::IPointerExitHandler {
public:
    // Left unset, it becomes the component's own object in Awake.
    Engine::Ref<Engine::GameObject> TargetObject;
    // A factor on the resting scale: 0.95 takes a scale of 2 to 1.9.
    float TargetScale = 0.95f;
    float TweenPeriod = 0.15f;

    void Awake() override;
    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;
    // Restores the scale whatever the button's state.
    void OnPointerExit(Engine::UI::PointerEventData& data) override;

private:
    // Also false when the object has no button component.
    bool ButtonEnabled() const;
    void TweenTo(Engine::Vector3 scale) const;

    // The resting scale from Awake; it does not follow the running tween.
    Engine::Vector3 _currentScale{1, 1, 1};
    Engine::Ref<Engine::UI::Button> _button;
};
