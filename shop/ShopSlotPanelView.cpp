/*
 * Fills the confirmation popup for one shop slot and decides whether the purchase callback may
 * run. Init takes a snapshot of the slot's offer and shows one of three buttons: buy, free or
 * video. All three routes end in Purchase(), which compares the snapshot with the slot's present
 * offer, closes the popup and then runs the callback. The slot is shared with the rest of the shop
 * and can change while the popup is open, so a subscription closes the popup when its offer is
 * replaced.
 */
#include "shop/ShopSlotPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/ShopBuyConfig.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserShopSlot.h"
#include "data/business/Vocabularies.h"
#include "core/views/UISprite.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

// May run again on the same view, so it first drops the old subscriptions and the video state. A
// null slot and a slot without an offer are handled alike: the ingredient area is hidden and the
// rest of the setup is skipped.
void ShopSlotPanelView::Init(std::shared_ptr<Business::UserShopSlot> userShopSlot, std::function<void()> callback) {
    ClearDisposables();
    _callback = std::move(callback);
    _userShopSlot = std::move(userShopSlot);
    _videoOffer.Reset();
    const auto offer = _userShopSlot ? _userShopSlot->ShopBuyConfig() : nullptr;
    // Kept as the reference for ShowsCurrentOffer(); the subscription below and every later
    // purchase compare the slot with this pointer.
    _shownOffer = offer;
    IngredientContainer->SetActive(offer != nullptr);
    if (!offer) return;
    // A refresh while open replaces the offer: the shown one is gone, so is its confirmation.
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userShopSlot, "ShopBuyConfig", [this] {
        // Tested instead of closing outright, so a notification that leaves the same unpurchased
        // offer in place does not shut the popup.
        if (!ShowsCurrentOffer()) Close();
    }));
    const auto& service = UserService();
    auto* manager = ViewManager();
    TitleText->SetText(Engine::Format(service->GetUIText("BuyShopSlotPanelText1"),
                                      service->GetOtherText("IngredientName", offer->IngredientId())));
    if (const auto ingredient = service->GetIngredient(offer->IngredientId())) {
        if (manager) manager->UpdateRarityText(IngredientRarityText.Get(), ingredient->Rarity());
        SetUISprite(manager, IngredientIcon.Get(), ingredient->Icon());
    }
    IngredientQuantityText->SetText("x" + std::to_string(offer->Quantity()));
    // A player without a record for this ingredient is shown as owning 0.
    const auto owned = service->GetUserIngredient(offer->IngredientId());
    OwnedIngredientQuantityText->SetText(std::to_string(owned ? owned->Quantity() : 0));

    // Price and currency are copied out of the offer, so the buy and close handlers work with the
    // same values that are drawn here.
    _unlockType = offer->UnlockType();
    _unlockRequireAmount = offer->UnlockRequireAmount();
    SetUISprite(manager, BuyCurrencyIcon.Get(), "icon_" + Converters::LowerText(_unlockType));
    BuyCurrencyAmountText->SetText(Converters::ShortenNumberText(_unlockRequireAmount));
    if (manager) manager->UpdateBuyCurrencyText(BuyCurrencyAmountText.Get(), _unlockType);
    // The three conditions exclude each other, so exactly one button is active. A video offer
    // shows the video button whatever its amount; a Gem offer of 20 shows the buy button; a Gem
    // offer of 0 shows the free button.
    const bool video = _unlockType == Business::UnlockType::Video;
    VideoButton->SetActive(video);
    FreeButton->SetActive(!video && _unlockRequireAmount <= 0);
    BuyButton->gameObject()->SetActive(!video && _unlockRequireAmount > 0);
    // Gems are always offered: short of them, the gem offers open.
    const bool gem = _unlockType == Business::UnlockType::Gem;
    // For gems the test short-circuits to true, which keeps the button clickable for a player with
    // too few. Other currencies must pass CanSpendCurrency, or the button turns grey and stops
    // reacting.
    const bool affordable = gem || service->CanSpendCurrency(_unlockType, _unlockRequireAmount);
    BuyButton->SetInteractable(affordable);
    SetUISprite(manager, BuyButtonBackground.Get(),
                                   gem ? "button_purple_2" : affordable ? "button_blue_2" : "button_grey_2");
    RefreshLanguage();
}

// Purchase() is handed over as a continuation and not called directly, so the manager's currency
// check comes first. Without a manager the click has no effect beyond the sound.
void ShopSlotPanelView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (auto* manager = ViewManager()) manager->CheckCanSpendCurrency(_unlockType, _unlockRequireAmount, [this] { Purchase(); });
}

void ShopSlotPanelView::OnFreeButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Purchase();
}

// Compares pointers, not contents: a new config object counts as a new offer even if ingredient
// and price are equal. An offer that has been purchased no longer counts as current, and neither
// does a view that was never given one.
bool ShopSlotPanelView::ShowsCurrentOffer() const {
    return _userShopSlot && _shownOffer && _userShopSlot->ShopBuyConfig() == _shownOffer && !_userShopSlot->Purchased();
}

// The common end of the buy, free and video routes. It checks the offer again because time can
// pass between the click and this call.
void ShopSlotPanelView::Purchase() {
    // Never charge an offer the player did not see (a video may end after a refresh).
    if (!ShowsCurrentOffer()) {
        Engine::Log::Warning("shop slot offer changed before its purchase; nothing bought");
        // A video can end after the popup was closed, so Close() is called just for a popup that
        // is still up.
        if (IsShowing()) Close();
        return;
    }
    // Closed first: the purchase redraws the shop behind it.
    auto callback = _callback;
    Close();
    if (callback) callback();
}

// Passes the statistic's name along with the continuation, so the video route reports under the
// same key as the close handler below.
void ShopSlotPanelView::OnVideoButtonClick() {
    _videoOffer.OnVideoButtonClick(*this, kVideoStatistic, [this] { HandleAdsWatched(); });
}

void ShopSlotPanelView::HandleAdsWatched() { Purchase(); }

// Records a video offer that is dismissed before its video was watched. Purchase() and the offer
// subscription call Close() directly and so do not pass through this handler.
void ShopSlotPanelView::OnCloseButtonClick() {
    if (_unlockType == Business::UnlockType::Video && !_videoOffer.AdsWatched())
        UserService()->TrackStats(kVideoStatistic, "0", "", "");
    BasePanelView::OnCloseButtonClick();
}

// Creates the widget tree once and stores the pieces in the view's fields. The sprites given here
// are initial pictures; Init replaces the ingredient, currency and buy button images for the
// actual offer.
Engine::GameObject* ShopSlotPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopSlotPanelView", parent);
    auto* view = screen.root()->AddComponent<ShopSlotPanelView>();
    Engine::GameObject* content = BuildPopup(screen, view);
    view->TitleText = screen.SizedLabel("TitleText", content, {0, 230}, 48, 760);
    Engine::GameObject* ingredient = screen.Placed("IngredientContainer", content, {0, 40});
    view->IngredientContainer = ingredient;
    screen.Picture("IngredientFrame", ingredient, "button_brown_frame", {0, 0});
    view->IngredientIcon = screen.Picture("IngredientIcon", ingredient, "ingredient_beef", {0, 10});
    view->IngredientRarityText = screen.SizedLabel("IngredientRarityText", ingredient, {0, -110}, 36, 300);
    view->IngredientQuantityText = screen.SizedLabel("IngredientQuantityText", ingredient, {150, 0}, 40, 120);
    screen.Picture("OwnedIcon", ingredient, "icon_ingredient", {-200, 0})->SetRaycastTarget(false);
    view->OwnedIngredientQuantityText =
        screen.SizedLabel("OwnedIngredientQuantityText", ingredient, {-140, 0}, 36, 80);

    Engine::UI::Button* buy = screen.Button("BuyButton", content, "button_blue_2", {0, -200});
    // The handler captures the raw view pointer. The button is built beneath the root object that
    // carries this view, so the two belong to the same tree.
    buy->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    view->BuyButton = buy;
    view->BuyButtonBackground = buy->gameObject()->GetComponent<Engine::UI::Image>();
    view->BuyCurrencyIcon = screen.Picture("BuyCurrencyIcon", buy->gameObject(), "icon_coin", {-60, 0});
    view->BuyCurrencyIcon->SetRaycastTarget(false);
    view->BuyCurrencyAmountText = screen.SizedLabel("BuyCurrencyAmountText", buy->gameObject(), {30, 0}, 44, 140);
    // The video and free buttons share the position of the buy button; that works because Init
    // activates one of the three.
    Engine::UI::Button* video = screen.Button("VideoButton", content, "button_video", {0, -200});
    video->onClick.Subscribe([view] { view->OnVideoButtonClick(); });
    // Fixed captions go into UITextList, while texts that depend on the offer have fields of their
    // own and are set in Init.
    view->UITextList.emplace_back(screen.SizedLabel("ShopVideoText", video->gameObject(), {20, 0}, 36, 220));
    view->VideoButton = video->gameObject();
    Engine::UI::Button* free = screen.Button("FreeButton", content, "button_blue_2", {0, -200});
    free->onClick.Subscribe([view] { view->OnFreeButtonClick(); });
    view->UITextList.emplace_back(screen.SizedLabel("ShopFreeText", free->gameObject(), {0, 0}, 44, 260));
    view->FreeButton = free->gameObject();
    return screen.root();
}

}  // namespace ZUV::Views
