/*
 * Shows a question whose text and button labels come from the caller. Build lays out the widgets
 * and keeps the three texts; Init, called after it, fills them and stores the callback. Both
 * buttons close the panel, and the callback stays stored until the next Init.
 */
#include "core/dialogs/YesNoAlertPanelView.h"

#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void YesNoAlertPanelView::Init(const std::string& alertText, const std::string& yesText, const std::string& noText,
                               std::function<void()> callback) {
    if (AlertText) AlertText->SetText(alertText);
    if (YesButtonText) YesButtonText->SetText(yesText);
    if (NoButtonText) NoButtonText->SetText(noText);
    _callback = std::move(callback);
    RefreshLanguage();
}

void YesNoAlertPanelView::OnYesButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Closed before the callback, so that a panel the callback reopens stays open.
    Close();
    // Runs a copy, as the callback may reach Init on this panel and replace _callback meanwhile;
    // an empty one is skipped.
    if (const auto callback = _callback) callback();
}

void YesNoAlertPanelView::OnNoButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
}

Engine::GameObject* YesNoAlertPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("YesNoAlertPanelView", parent);
    auto* view = screen.root()->AddComponent<YesNoAlertPanelView>();
    screen.DrawAt(kNoticeSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    view->AlertText = ScreenBuilder::Lines(screen.Label("AlertText", content, {0, 80}, 48), 3);
    const auto [yesText, noText] = BuildYesNoButtons(
        screen, content, "YesButtonText", "NoButtonText", [view] { view->OnYesButtonClick(); },
        [view] { view->OnNoButtonClick(); });
    // Kept in fields of their own because Init gives each label its own text.
    view->YesButtonText = yesText;
    view->NoButtonText = noText;
    return screen.root();
}

}  // namespace ZUV::Views
