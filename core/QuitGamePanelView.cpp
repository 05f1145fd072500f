/*
 * Asks whether to quit: Build lays the dialog out on the shared popup frame and subscribes the two
 * answer buttons to the view, whose handlers play a click and then quit the application or close
 * the panel.
 */
#include "core/QuitGamePanelView.h"

#include "core/PopupLayout.h"
#include "core/ScreenBuilder.h"
#include "core/SoundManager.h"
#include "platform/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void QuitGamePanelView::OnYesButtonClick() {
    // The sound manager may be absent, and the answer must still work without its click.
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
    Engine::GameObject* content = BuildPopup(screen, view);
    // The labels are created without any wording; the view keeps them in UITextList.
    view->UITextList.emplace_back(screen.Label("QuitGameText", content, {0, 80}, 52));
    Engine::UI::Button* yes = screen.Button("YesButton", content, "button_confirm", {-180, -200});
    view->UITextList.emplace_back(screen.Label("YesText", yes->gameObject(), {0, 0}, 44));
    yes->onClick.Subscribe([view] { view->OnYesButtonClick(); });
    Engine::UI::Button* no = screen.Button("NoButton", content, "button_cancel", {180, -200});
    view->UITextList.emplace_back(screen.Label("NoText", no->gameObject(), {0, 0}, 44));
    no->onClick.Subscribe([view] { view->OnNoButtonClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
