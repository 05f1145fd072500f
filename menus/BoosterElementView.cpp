/*
 * Shows one booster as a row with two faces: description, price and buy button once the diner
 * level is high enough, or a cover naming the level needed. Init sets the icons and price, then
 * Resubscribe picks the face and fills its texts, and can run again on its own to catch up with a
 * new level. A booster that grants magic powder also follows the player's stock of it. Buying is
 * left to BuyBoosterPanelView, which the button's handler opens with this booster.
 */
#include "menus/BoosterElementView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Booster.h"
#include "data/business/Reward.h"
#include "data/business/UserData.h"
#include "menus/BoosterPanelView.h"
#include "menus/BuyBoosterPanelView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void BoosterElementView::Init(std::shared_ptr<Business::Booster> booster) {
    UpdateScrollView();
    _booster = std::move(booster);
    auto* manager = ViewManager();
    // Both pictures get the sprite whatever the level, since a later Resubscribe can switch faces
    // without passing here again.
    SetNativeSprite(manager, BoosterIcon.Get(), _booster->Icon());
    SetUISprite(manager, LockedBoosterIcon.Get(), _booster->Icon());
    UpgradeMenuLayout::ShowPrice(manager, BuyCurrencyIcon.Get(), BuyCurrencyAmountText.Get(), _booster->BuyCurrencyType(),
                                 _booster->BuyCurrencyAmount(), false);
    Resubscribe();
}

bool BoosterElementView::GrantsMagicPowder() {
    // The reward group decides, not the booster's id: one MagicPowder entry among several is
    // enough, and an empty group gives false.
    const auto rewards = UserService()->GetRewardList(_booster->RewardGroup());
    return std::ranges::any_of(rewards, [](const auto& reward) { return reward->RewardType() == "MagicPowder"; });
}

void BoosterElementView::Resubscribe() {
    ClearDisposables();
    const auto& service = UserService();
    BoosterNameText->SetText(service->GetOtherText("BoosterName", _booster->BoosterId()));
    LockedBoosterNameText->SetText(BoosterNameText->text());
    // Reaching the level exactly unlocks: with an unlock level of 5, diner level 4 is locked and 5
    // is open. The level is not subscribed to, so the lock is settled anew on each call.
    const bool unlocked = service->UserData()->DinerLevel() >= _booster->UnlockDinerLevel();
    if (unlocked) {
        if (auto* manager = ViewManager()) BoosterDescriptionText->SetText(manager->GetBoosterDescription(*_booster));
        const bool owned = GrantsMagicPowder();
        BoosterOwnedText->gameObject()->SetActive(owned);
        if (owned) {
            // Has to be set before the handler runs, because OnUserMagicPowderChanged reads the
            // amount from it. The direct call after subscribing fills in the current stock.
            _userData = service->UserData();
            AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "UserMagicPowder",
                                                                      [this] { OnUserMagicPowderChanged(); }));
            OnUserMagicPowderChanged();
        }
    } else {
        LockedText->SetText(Engine::Format(service->GetUIText("ReachLevelText"), _booster->UnlockDinerLevel()));
    }
    // Exactly one of the cover and the buy button is active. The button hangs on the root and not
    // on the content, so it needs a switch of its own.
    LockedContainer->SetActive(!unlocked);
    BuyButton->gameObject()->SetActive(unlocked);
}

void BoosterElementView::OnUserMagicPowderChanged() {
    BoosterOwnedText->SetText(Engine::Format(UserService()->GetUIText("OwnedQuantityText"), _userData->UserMagicPowder()));
}

void BoosterElementView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!manager || !manager->BuyBoosterPanelView) return;
    // No price is charged or compared here; the panel is shown first and then given the booster.
    // If it is missing, the tap does no more than play its sound.
    manager->BuyBoosterPanelView->Show(true);
    manager->BuyBoosterPanelView->Init(_booster);
}

Engine::GameObject* BoosterElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("BoosterElementView", parent);
    auto* view = screen.root()->AddComponent<BoosterElementView>();
    Engine::GameObject* content = UpgradeMenuLayout::BuildRowCell(screen, BoosterPanelView::kCellHeight);
    const auto label = [&](const char* name, Engine::GameObject* at, Engine::Vector2 position, int size, float width,
                           int lines) {
        return UpgradeMenuLayout::TextBlock(screen, name, at, position, size, width, lines,
                                            Engine::UI::TextAnchor::MiddleLeft);
    };
    // This sprite holds the place until Init puts in the booster's own.
    view->BoosterIcon = screen.Picture("BoosterIcon", content, "booster_magic_powder", {-370, 0});
    view->BoosterIcon->SetRaycastTarget(false);
    view->BoosterNameText = label("BoosterNameText", content, {-70, 65}, 34, 420, 1);
    view->BoosterDescriptionText = label("BoosterDescriptionText", content, {-70, -5}, 26, 420, 2);
    view->BoosterOwnedText = label("BoosterOwnedText", content, {-70, -70}, 28, 420, 1);

    Engine::UI::Button* buy = screen.Button("BuyButton", screen.root(), "button_purple_2", {320, 0});
    buy->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    view->BuyButton = buy;
    view->BuyCurrencyIcon = screen.Picture("BuyCurrencyIcon", buy->gameObject(), "icon_gem", {-60, 0});
    // The icon lies on the button, so it is kept out of touch detection and leaves taps there to
    // the button.
    view->BuyCurrencyIcon->SetRaycastTarget(false);
    view->BuyCurrencyAmountText = screen.SizedLabel("BuyCurrencyAmountText", buy->gameObject(), {35, 0}, 40, 110);

    // Made after the content and the buy button under the same root, so it lies over them. It is
    // as tall as the cell and its alpha of 1 hides what is beneath.
    Engine::GameObject* locked = screen.Cover("LockedContainer", screen.root(), {0, 0},
                                              {960, BoosterPanelView::kCellHeight}, {0.35f, 0.33f, 0.32f, 1}, false);
    view->LockedContainer = locked;
    view->LockedBoosterIcon = screen.Picture("LockedBoosterIcon", locked, "booster_magic_powder", {-370, 0});
    // The grey tint darkens the same sprite the open row uses, so a locked booster needs no
    // picture of its own.
    view->LockedBoosterIcon->SetColor({0.4f, 0.4f, 0.4f, 1});
    view->LockedBoosterIcon->SetRaycastTarget(false);
    view->LockedBoosterNameText = label("LockedBoosterNameText", locked, {60, 40}, 40, 580, 1);
    view->LockedBoosterNameText->SetColor({1, 1, 1, 1});
    view->LockedText = label("LockedText", locked, {60, -40}, 32, 580, 1);
    view->LockedText->SetColor({1, 0.9f, 0.6f, 1});
    return screen.root();
}

}  // namespace ZUV::Views
