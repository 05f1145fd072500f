/*
 * Asks whether to leave the game: yes quits the application, no just closes the panel. Build puts
 * the question and the two buttons on the shared popup frame and connects them to the view's
 * handlers.
 */
#include "core/dialogs/QuitGamePanelView.h"

#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/SoundManager.h"
#include "platform/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void QuitGamePanelView::OnYesButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Engine::Application::Quit();
}

void QuitGamePanelView::OnNoButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
}

Engine::GameObject* QuitGamePanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("QuitGamePanelView", parent);
    auto* view = screen.root()->AddComponent<QuitGamePanelView>();
    // DrawAt is not called, so this panel does not take the kNoticeSortingOrder of the notices.
    Engine::GameObject* content = BuildPopup(screen, view);
    view->UITextList.emplace_back(screen.Label("QuitGameText", content, {0, 80}, 52));
    const auto [yesText, noText] = BuildYesNoButtons(
        screen, content, "YesText", "NoText", [view] { view->OnYesButtonClick(); },
        [view] { view->OnNoButtonClick(); });
    // The button labels join UITextList because Init receives no texts for them.
    view->UITextList.emplace_back(yesText);
    view->UITextList.emplace_back(noText);
    return screen.root();
}

}  // namespace ZUV::Views
