/*
 * Builds a popup with a title, a three-line description and a confirm button, and closes it when
 * that button is tapped.
 */
#include "shop/NoAdsPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void NoAdsPanelView::Init() { RefreshLanguage(); }

void NoAdsPanelView::OnConfirmButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
}

// The view is added to the root before anything else, because BuildPopup, the label list and the
// button's handler all need its pointer. The handler keeps that pointer raw; the button sits under
// the same root as the view.
Engine::GameObject* NoAdsPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("NoAdsPanelView", parent);
    auto* view = screen.root()->AddComponent<NoAdsPanelView>();
    Engine::GameObject* content = BuildPopup(screen, view);
    view->UITextList.emplace_back(screen.Label("NoAdsTitleText", content, {0, 200}, 56));
    view->UITextList.emplace_back(ScreenBuilder::Lines(screen.Label("NoAdsDescriptionText", content, {0, 40}, 44), 3));
    Engine::UI::Button* confirm = screen.Button("ConfirmButton", content, "button_confirm", {0, -200});
    view->UITextList.emplace_back(screen.Label("OkayText", confirm->gameObject(), {0, 0}, 44));
    confirm->onClick.Subscribe([view] { view->OnConfirmButtonClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
