/*
 * Builds and runs a notice with one confirm button. Build makes the widgets on the shared popup
 * frame and wires the button; Init then sets the text and stores the callback for the confirm
 * click.
 */
#include "core/dialogs/AlertPanelView.h"

#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void AlertPanelView::Init(const std::string& alertText, std::function<void()> callback) {
    if (AlertText) AlertText->SetText(alertText);
    _callback = std::move(callback);
    RefreshLanguage();
}

void AlertPanelView::OnConfirmButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Closing comes first: done after the callback, it would shut this panel again if the callback
    // had just reopened it.
    Close();
    // A copy: the callback may open this panel again with a new one.
    if (const auto callback = _callback) callback();
}

Engine::GameObject* AlertPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("AlertPanelView", parent);
    auto* view = screen.root()->AddComponent<AlertPanelView>();
    screen.DrawAt(kNoticeSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    view->AlertText = ScreenBuilder::Lines(screen.Label("AlertText", content, {0, 80}, 48), 3);
    Engine::UI::Button* confirm = screen.Button("ConfirmButton", content, "button_confirm", {0, -200});
    view->UITextList.emplace_back(screen.Label("OkayText", confirm->gameObject(), {0, 0}, 44));
    // The handler captures a bare pointer to the view, whose root object is also an ancestor of
    // the button.
    confirm->onClick.Subscribe([view] { view->OnConfirmButtonClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
