#pragma once
#include "core/views/BaseUIView.h"
#include "platform/Object.h"

class UIAnimation;

namespace ZUV::Views {

// A popup or full-screen panel. Showing and closing keep the view manager's list of displayed
// panels: every Show appends, every Close removes one entry.
class BasePanelView : public BaseUIView {
public:
    Engine::Ref<UIAnimation> TransitionInAnimation;

    // The panel's own active flag, not its parents'.
    bool IsShowing() const;
    // Callers show a panel first and then call its own Init with the data.
    virtual void Show(bool playAnimation);
    // Ends the subscriptions and the routines, hides the panel and takes it off the list.
    virtual void Close();
    // The close sound, then Close; also the back button's default on the topmost panel.
    virtual void OnCloseButtonClick();
    // The back key on the topmost panel; a panel with boxes of its own closes those first.
    virtual void OnBackButtonClick() { OnCloseButtonClick(); }
};

}  // namespace ZUV::Views
