/*
 * Gates presses on the widget's own flag and its canvas groups, then makes the object the current
 * event system's selection if there is such a system.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

}  // namespace Engine::UI
