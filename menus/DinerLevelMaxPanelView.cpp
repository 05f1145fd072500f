/*
 * Puts up a plain notice and closes it on confirm. Build adds the view to the screen's root, lets
 * BuildPopup make the content, then hangs two text blocks and the button in it. The one action
 * while it is open is the confirm press, which plays the button sound and closes the panel.
 */
#include "menus/DinerLevelMaxPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void DinerLevelMaxPanelView::OnConfirmButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
}

Engine::GameObject* DinerLevelMaxPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("DinerLevelMaxPanelView", parent);
    auto* view = screen.root()->AddComponent<DinerLevelMaxPanelView>();
    screen.DrawAt(kNoticeSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    // The labels are collected in UITextList because the view writes no text itself; its Init only
    // calls RefreshLanguage.
    view->UITextList.emplace_back(
        UpgradeMenuLayout::TextBlock(screen, "DinerLevelMaxTitleText", content, {0, 220}, 48, 680, 1));
    view->UITextList.emplace_back(
        UpgradeMenuLayout::TextBlock(screen, "DinerLevelMaxDescriptionText", content, {0, 40}, 34, 720, 3));
    Engine::UI::Button* confirm = screen.Button("ConfirmButton", content, "button_confirm", {0, -200});
    confirm->onClick.Subscribe([view] { view->OnConfirmButtonClick(); });
    view->UITextList.emplace_back(screen.SizedLabel("DinerLevelMaxConfirmText", confirm->gameObject(), {0, 0}, 38, 280));
    return screen.root();
}

}  // namespace ZUV::Views
