#pragma once
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    // Raised on a click while the button is interactable.
    Event<> onClick;

    void OnPointerClick(PointerEventData&) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace Engine::UI
