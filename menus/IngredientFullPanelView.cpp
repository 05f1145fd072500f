/*
 * Shows a notice when the storage has no room and takes the player from there to the storage
 * panel. OpenWhenStorageFull decides whether the notice is needed, and the confirm button then
 * swaps the panels behind a short blackout.
 */
#include "menus/IngredientFullPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "kitchen/HUDView.h"
#include "menus/IngredientPanelView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/ShopPanelView.h"

namespace ZUV::Views {

// True tells the caller that the storage is full, false that an ingredient still fits.
bool IngredientFullPanelView::OpenWhenStorageFull(Managers::ViewManager* viewManager, Services::UserService& service) {
    if (service.CanEarnIngredient()) return false;
    if (viewManager && viewManager->IngredientFullPanelView) {
        viewManager->IngredientFullPanelView->Show(true);
        viewManager->IngredientFullPanelView->Init();
    }
    // The answer depends on the storage alone, so it is true even when there was no panel to show.
    return true;
}

void IngredientFullPanelView::OnConfirmButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    // Without the overlay the swap does not start and the notice stays open.
    if (!manager || !manager->GameOverlayView) return;
    // The callback may run after this method has returned, so it holds a reference it can test
    // instead of a bare `this`.
    Engine::Ref<IngredientFullPanelView> self(this);
    manager->GameOverlayView->ShowFastBlackOutOverlay([manager, self] {
        if (manager->ShopPanelView && manager->ShopPanelView->IsShowing()) manager->ShopPanelView->Close();
        if (self) self->Close();
        if (manager->HUDView) manager->HUDView->ToggleMenu(HUDMenuType::None, true);
        // By this point the shop and the notice are closed, whether or not the storage panel
        // exists.
        if (!manager->IngredientPanelView) return;
        manager->IngredientPanelView->Show(true);
        manager->IngredientPanelView->Init();
    });
}

Engine::GameObject* IngredientFullPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("IngredientFullPanelView", parent);
    auto* view = screen.root()->AddComponent<IngredientFullPanelView>();
    screen.DrawAt(kNoticeSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    view->UITextList.emplace_back(
        UpgradeMenuLayout::TextBlock(screen, "IngredientFullTitleText", content, {0, 220}, 48, 680, 1));
    view->UITextList.emplace_back(
        UpgradeMenuLayout::TextBlock(screen, "IngredientFullDescriptionText", content, {0, 40}, 34, 720, 3));
    Engine::UI::Button* confirm = screen.Button("ConfirmButton", content, "button_confirm", {0, -200});
    confirm->onClick.Subscribe([view] { view->OnConfirmButtonClick(); });
    view->UITextList.emplace_back(ScreenBuilder::Lines(screen.SizedLabel("IngredientFullConfirmText", confirm->gameObject(), {0, 0}, 38, 300), 2));
    return screen.root();
}

}  // namespace ZUV::Views
