/*
 * Builds the shared dialog frame on a screen's root and wires it to the panel: the fade becomes
 * the panel's opening transition, and the close button calls back into the panel.
 */
#include "core/PopupLayout.h"

#include "core/BasePanelView.h"
#include "core/ScreenBuilder.h"
#include "core/UIAnimation.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace ZUV::Views {

Engine::GameObject* BuildPopup(const ScreenBuilder& screen, BasePanelView* panel) {
    screen.Stretched("Backdrop", screen.root())->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    auto* fade = screen.root()->AddComponent<FadeInAnimation>();
    // The fade works on the content's canvas group, so the backdrop, a sibling of the content,
    // stays out of it.
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    panel->TransitionInAnimation = fade;
    screen.Picture("Board", content, "popup_board", {0, 0});
    Engine::UI::Button* close = screen.Button("CloseButton", content, "button_close", {400, 280});
    close->onClick.Subscribe([panel] { panel->OnCloseButtonClick(); });
    return content;
}

}  // namespace ZUV::Views
