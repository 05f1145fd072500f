#pragma once
#include "platform/Component.h"
#include "platform/ui/EventHandlers.h"

namespace Engine::UI {

// A widget the player operates. It takes input while it is interactable and every canvas
// group above lets it; a press selects it.
class Selectable : public Component, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override {}

private:
    bool interactable_ = true;
};

}  // namespace Engine::UI
