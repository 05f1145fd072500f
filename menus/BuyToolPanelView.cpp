/*
 * Shows one tool with its price or required diner level, sells it and moves the tool tutorial
 * along. Init fills the panel and may start the confirm step of that tutorial. A tap passes
 * through the view manager's currency check to Purchase, which unlocks the tool and closes the
 * panel. If the confirm step had been started, Purchase also finishes it, leaves the upgrade menu
 * and starts the closing dialog.
 */
#include "menus/BuyToolPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Tool.h"
#include "data/business/UserData.h"
#include "data/business/UserTool.h"
#include "data/business/Vocabularies.h"
#include "kitchen/HUDView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Step = Business::Tutorial;

}  // namespace

// Neither the user tool nor its tool may be null, as both are read at once.
void BuyToolPanelView::Init(std::shared_ptr<Business::UserTool> userTool) {
    _userTool = std::move(userTool);
    const auto& service = UserService();
    auto* manager = ViewManager();
    const auto& tool = *_userTool->Tool();
    SetUISprite(manager, ToolIcon.Get(), tool.Icon());
    ToolNameText->SetText(service->GetOtherText("ToolName", _userTool->ToolId()));
    ToolDescriptionText->SetText(service->GetOtherText("ToolDescription", _userTool->ToolId()));
    const std::string& type = tool.UnlockType();
    if (UpgradeMenuLayout::IsCurrencyPrice(type)) {
        // The level test is strict: a tool that unlocks at level 5 is locked for a diner at level
        // 4 and on sale at level 5. The button and the lock box are always switched in opposite
        // directions.
        const bool below = service->UserData()->DinerLevel() < tool.UnlockDinerLevel();
        BuyButton->gameObject()->SetActive(!below);
        LockedContainer->SetActive(below);
        if (below) LockedText->SetText(Engine::Format(service->GetUIText("ReachLevelText"), tool.UnlockDinerLevel()));
        else
            UpgradeMenuLayout::ShowPrice(manager, BuyCurrencyIcon.Get(), BuyCurrencyAmountText.Get(), type,
                                         tool.UnlockRequireAmount(), true);
        UpgradeMenuLayout::ShowBuyButton(manager, *service, BuyButton.Get(), BuyButtonBackground.Get(), type,
                                         tool.UnlockRequireAmount());
    }
    if (manager) manager->UpdateBuyCurrencyText(BuyCurrencyAmountText.Get(), type);
    // Init runs on each opening, so both tests are needed to keep the step from being started
    // again while it is under way or after it is done.
    if (!service->IsTutorialStarted(Step::ToolConfirmBuyArrow) && !service->IsTutorialFinished(Step::ToolConfirmBuyArrow))
        service->CheckStartTutorial(Step::ToolConfirmBuyArrow);
    RefreshLanguage();
}

void BuyToolPanelView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!_userTool || !manager) return;
    const auto& tool = *_userTool->Tool();
    // Purchase runs as a callback of the currency check and reads _userTool again at that time.
    manager->CheckCanSpendCurrency(tool.UnlockType(), tool.UnlockRequireAmount(), [this] { Purchase(); });
}

void BuyToolPanelView::Purchase() {
    // A second tap that arrives before the panel has gone buys nothing more.
    if (_userTool->IsUnlocked()) return;
    const auto& service = UserService();
    // The purchase is recorded with the current diner level and the tool's id before the tool is
    // unlocked.
    service->TrackStats(Services::StatsType::BuyTool, std::to_string(service->UserData()->DinerLevel()),
                        std::to_string(_userTool->ToolId()), "");
    service->UnlockUserTool(*_userTool, false);
    Close();
    // Outside the tutorial the purchase ends here, and the upgrade menu stays as it was.
    if (!service->IsTutorialStarted(Step::ToolConfirmBuyArrow)) return;
    // The order matters: the confirm step is finished first, then the upgrade menu is closed, and
    // the final dialog starts after that.
    service->CheckFinishTutorial(Step::ToolConfirmBuyArrow);
    if (auto* manager = ViewManager(); manager && manager->HUDView) manager->HUDView->OnCloseUpgradeMenuButtonClick();
    service->CheckStartTutorial(Step::ToolFinishDialog);
}

Engine::GameObject* BuyToolPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("BuyToolPanelView", parent);
    auto* view = screen.root()->AddComponent<BuyToolPanelView>();
    screen.DrawAt(UpgradeMenuLayout::kPopupSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    // Shortens the calls below by fixing the screen and the parent, so that each label names only
    // its own layout.
    const auto label = [&](const char* name, Engine::Vector2 position, int size, float width, int lines) {
        return UpgradeMenuLayout::TextBlock(screen, name, content, position, size, width, lines);
    };
    // The pan is a sample picture; Init replaces it with the tool's own icon.
    view->ToolIcon = screen.Picture("ToolIcon", content, "tool_pan_1", {-270, 90});
    view->ToolNameText = label("ToolNameText", {90, 170}, 44, 500, 1);
    view->ToolDescriptionText = label("ToolDescriptionText", {90, 50}, 30, 500, 3);

    // Takes the view because the button, price and lock fields that Init uses are not set in this
    // method.
    UpgradeMenuLayout::BuildBuyButton(screen, content, {0, -190}, view);
    return screen.root();
}

}  // namespace ZUV::Views
