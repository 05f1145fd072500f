/*
 * Ties a panel's active flag to its entry with the view manager, and still works when manager,
 * sound or animation is absent.
 */
#include "core/views/BasePanelView.h"

#include "core/SoundManager.h"
#include "core/animation/UIAnimation.h"
#include "core/views/ViewManager.h"

namespace ZUV::Views {

bool BasePanelView::IsShowing() const { return gameObject()->activeSelf(); }

void BasePanelView::Show(bool playAnimation) {
    gameObject()->SetActive(true);
    if (playAnimation && TransitionInAnimation) TransitionInAnimation->Play({});
    if (auto* manager = ViewManager()) manager->AddToDisplayPanelList(this);
}

void BasePanelView::Close() {
    // Runs before the panel is hidden, so that its subscriptions have ended by the time the object
    // goes inactive.
    Dispose(true);
    gameObject()->SetActive(false);
    if (auto* manager = ViewManager()) manager->RemoveFromDisplayPanelList(this);
    StopAllRoutines();
}

void BasePanelView::OnCloseButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonClose();
    Close();
}

}  // namespace ZUV::Views
