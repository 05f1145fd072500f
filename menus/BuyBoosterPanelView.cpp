/*
 * Shows one booster with its price and carries out its purchase. Init keeps the booster and fills
 * the widgets that Build created. A tap on the buy button passes the price to the view manager's
 * currency check together with a callback to Purchase. Purchase takes the price, grants the
 * booster's reward group, opens the earn panel and closes this one.
 */
#include "menus/BuyBoosterPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Booster.h"
#include "data/business/Reward.h"
#include "data/business/UserData.h"
#include "menus/EarnPanelView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Views {

// The booster must not be null here, as its fields are read at once. It is kept because the tap
// and the purchase both read the price from it later.
void BuyBoosterPanelView::Init(std::shared_ptr<Business::Booster> booster) {
    _booster = std::move(booster);
    const auto& service = UserService();
    auto* manager = ViewManager();
    SetUISprite(manager, StoreProductIcon.Get(), _booster->Icon());
    TitleText->SetText(service->GetOtherText("BoosterName", _booster->BoosterId()));
    if (manager) DescriptionText->SetText(manager->GetBoosterDescription(*_booster));
    const std::string& type = _booster->BuyCurrencyType();
    // The button state and the price label are set from the same currency type and amount that the
    // tap checks and Purchase spends, so the four uses have to stay in step.
    UpgradeMenuLayout::ShowBuyButton(manager, *service, BuyButton.Get(), BuyButtonBackground.Get(), type,
                                     _booster->BuyCurrencyAmount());
    UpgradeMenuLayout::ShowPrice(manager, BuyCurrencyIcon.Get(), BuyCurrencyAmountText.Get(), type,
                                 _booster->BuyCurrencyAmount(), false);
    RefreshLanguage();
}

void BuyBoosterPanelView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    // Without a booster or a view manager the tap only plays its sound.
    if (!_booster || !manager) return;
    // Purchase is passed as a callback, so the panel may already have been closed when it runs.
    // That is why it tests the panel's state again.
    manager->CheckCanSpendCurrency(_booster->BuyCurrencyType(), _booster->BuyCurrencyAmount(), [this] { Purchase(); });
}

void BuyBoosterPanelView::Purchase() {
    // A second tap that arrives once the confirmation has gone buys nothing more.
    if (!IsShowing()) return;
    const auto& service = UserService();
    const Business::Booster& booster = *_booster;
    service->TrackStats(Services::StatsType::BuyBooster, std::to_string(service->UserData()->DinerLevel()),
                        std::to_string(booster.BoosterId()), "");
    // The price is taken before the rewards are given, and both come before any panel changes.
    service->SpendCurrency(booster.BuyCurrencyType(), booster.BuyCurrencyAmount());
    service->EarnRewardGroup(booster.RewardGroup(), false);
    // The group has already been granted above; this list only serves the display. The earn panel
    // gets the first reward, or null when the group is empty.
    const auto rewards = service->GetRewardList(booster.RewardGroup());
    if (auto* manager = ViewManager(); manager && manager->EarnPanelView) {
        manager->EarnPanelView->Show(true);
        manager->EarnPanelView->Init(rewards.empty() ? nullptr : rewards.front().get());
    }
    // Closing is what makes the IsShowing test above turn away a repeated callback.
    Close();
}

// Creates the widgets with sample pictures, which Init replaces with those of the actual booster.
Engine::GameObject* BuyBoosterPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("BuyBoosterPanelView", parent);
    auto* view = screen.root()->AddComponent<BuyBoosterPanelView>();
    screen.DrawAt(UpgradeMenuLayout::kPopupSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    const auto label = [&](const char* name, Engine::Vector2 position, int size, float width, int lines) {
        return UpgradeMenuLayout::TextBlock(screen, name, content, position, size, width, lines);
    };
    view->StoreProductIcon = screen.Picture("StoreProductIcon", content, "booster_magic_powder", {-270, 70});
    view->TitleText = label("TitleText", {90, 170}, 44, 500, 1);
    view->DescriptionText = label("DescriptionText", {90, 40}, 30, 500, 3);

    Engine::UI::Button* buy = screen.Button("BuyButton", content, "button_purple_2", {0, -190});
    // The handler holds a plain pointer to the view, which sits on the root object of the same
    // screen as the button.
    buy->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    view->BuyButton = buy;
    // The background is the image on the button's own object, not a child of it.
    view->BuyButtonBackground = buy->gameObject()->GetComponent<Engine::UI::Image>();
    view->BuyCurrencyIcon = screen.Picture("BuyCurrencyIcon", buy->gameObject(), "icon_gem", {-90, 0});
    // The icon lies on top of the button, so it must not catch taps meant for the button.
    view->BuyCurrencyIcon->SetRaycastTarget(false);
    view->BuyCurrencyAmountText = screen.SizedLabel("BuyCurrencyAmountText", buy->gameObject(), {40, 0}, 44, 200);
    return screen.root();
}

}  // namespace ZUV::Views
