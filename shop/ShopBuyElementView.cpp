/*
 * Draws one shop slot and sells what it offers. Init stores the slot and UpdateUI picks which
 * container shows, handing the price line to UpdatePrice. A click opens the slot panel with
 * Purchase as its callback, and Purchase buys, shows the winnings and redraws. The same OnSale
 * test governs the drawing, the click and the purchase. Build creates the widgets and fills the
 * references the other methods use untested, so it must come first.
 */
#include "shop/ShopBuyElementView.h"

#include "core/SoundManager.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/ShopBuyConfig.h"
#include "data/business/ShopSlot.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserShopSlot.h"
#include "data/business/Vocabularies.h"
#include "core/views/UISprite.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "menus/EarnPanelView.h"
#include "menus/IngredientFullPanelView.h"
#include "rules/UserService.h"
#include "shop/ShopSlotPanelView.h"

namespace ZUV::Views {

namespace {

// An unlocked slot may have no offer at all; it then shows neither goods nor the sold mark.
bool HasOffer(const Business::UserShopSlot& slot) { return slot.ShopBuyConfig() != nullptr; }
// The one test for whether the slot can be bought now. Keep the drawing, the click and the
// purchase on it, or a cell could look buyable and refuse the click.
bool OnSale(const Business::UserShopSlot& slot) { return slot.IsUnlocked() && HasOffer(slot) && !slot.Purchased(); }

}  // namespace

// May be called again with another slot. A null slot is accepted, but the cell then keeps its last
// look, because UpdateUI returns at once.
void ShopBuyElementView::Init(std::shared_ptr<Business::UserShopSlot> userShopSlot) {
    _userShopSlot = std::move(userShopSlot);
    UpdateUI();
}

void ShopBuyElementView::UpdateUI() {
    if (!_userShopSlot) return;
    const auto& service = UserService();
    const Business::UserShopSlot& slot = *_userShopSlot;
    // A locked slot is visible only if the slot before it is unlocked. With slots 1 to 3 unlocked,
    // slot 4 shows its lock and slot 5 stays hidden. A lookup that finds no previous slot counts
    // as not unlocked.
    const auto previous = service->GetUserShopSlot(slot.Slot() - 1);
    gameObject()->SetActive(slot.IsUnlocked() || (previous && previous->IsUnlocked()));
    // At most one of the three containers is active, since their conditions exclude each other.
    LockedContainer->SetActive(!slot.IsUnlocked());
    IngredientContainer->SetActive(OnSale(slot));
    SoldContainer->SetActive(slot.IsUnlocked() && HasOffer(slot) && slot.Purchased());
    BuyButton->SetInteractable(OnSale(slot));
    if (!slot.IsUnlocked()) {
        // Without its slot data the level is shown as 0.
        const int level = slot.ShopSlot() ? slot.ShopSlot()->UnlockDinerLevel() : 0;
        UnlockDinerLevelText->SetText(Engine::Format(service->GetUIText("LevelText2"), level));
        return;
    }
    // The offer is read without a null test below and in UpdatePrice, so an empty slot must leave
    // here.
    if (!HasOffer(slot)) return;
    const Business::ShopBuyConfig& offer = *slot.ShopBuyConfig();
    const auto ingredient = service->GetIngredient(offer.IngredientId());
    auto* manager = ViewManager();
    // Both icons get the sprite now, so the sold picture is ready when the slot is redrawn after a
    // purchase. An unknown ingredient leaves the old sprites in place.
    if (ingredient) {
        SetUISprite(manager, IngredientIcon.Get(), ingredient->Icon());
        SetUISprite(manager, SoldIngredientIcon.Get(), ingredient->Icon());
    }
    QuantityText->SetText("x" + std::to_string(offer.Quantity()));
    const auto owned = service->GetUserIngredient(offer.IngredientId());
    // No record for this ingredient means the player owns none, shown as 0.
    OwnedQuantityText->SetText(std::to_string(owned ? owned->Quantity() : 0));
    // An event id above zero marks an event offer, which changes the button's picture and shows
    // the event icon.
    SetUISprite(manager, SlotBackground.Get(), offer.EventId() <= 0 ? "shop_button_box_normal" : "shop_button_box_event");
    EventIcon->SetActive(offer.EventId() > 0);
    UpdatePrice();
}

// Needs a slot with an offer. The video label, the free label and the icon with its amount share
// one place in the cell, so each branch switches off those it does not use.
void ShopBuyElementView::UpdatePrice() {
    const Business::ShopBuyConfig& offer = *_userShopSlot->ShopBuyConfig();
    const std::string& type = offer.UnlockType();
    if (type == Business::UnlockType::Video) {
        CurrencyAmountText->gameObject()->SetActive(false);
        CurrencyIcon->gameObject()->SetActive(false);
        FreeText->SetActive(false);
        VideoText->SetActive(true);
        return;
    }
    // Any other unlock type leaves the price line as it was.
    if (type != Business::UnlockType::Coin && type != Business::UnlockType::Gem && type != Business::UnlockType::Cash) return;
    VideoText->SetActive(false);
    // An offer in a currency with a required amount of 0 shows the free label instead of "0" and
    // an icon.
    const bool paid = offer.UnlockRequireAmount() > 0;
    FreeText->SetActive(!paid);
    CurrencyAmountText->gameObject()->SetActive(paid);
    CurrencyIcon->gameObject()->SetActive(paid);
    if (!paid) return;
    CurrencyAmountText->SetText(Converters::ShortenNumberText(offer.UnlockRequireAmount()));
    // The sprite name is the type in lower case after "icon_", so a type spelled Coin gives
    // icon_coin.
    SetUISprite(ViewManager(), CurrencyIcon.Get(), "icon_" + Converters::LowerText(type));
}

// Checks the offer and the storage, then hands over to the slot panel; nothing is bought here. The
// sound comes first, so it plays even when the click leads nowhere.
void ShopBuyElementView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (!_userShopSlot || !OnSale(*_userShopSlot)) return;
    // Full storage ends the click before the slot panel opens.
    if (IngredientFullPanelView::OpenWhenStorageFull(ViewManager(), *UserService())) return;
    auto* manager = ViewManager();
    if (!manager || !manager->ShopSlotPanelView) return;
    // The callback holds a plain pointer to this view, so the view must still exist when the panel
    // calls it.
    manager->ShopSlotPanelView->Init(_userShopSlot, [this] { Purchase(); });
    manager->ShopSlotPanelView->Show(true);
}

void ShopBuyElementView::Purchase() {
    // Tested again because the slot may have changed between opening the panel and this call.
    if (_userShopSlot && OnSale(*_userShopSlot)) {
        const auto& service = UserService();
        // Taken before BuyIngredient, so the earn panel names the offer that was bought, whatever
        // the call does to the slot.
        const auto offer = _userShopSlot->ShopBuyConfig();
        service->BuyIngredient(*_userShopSlot);
        EarnPanelView* earn = ViewManager()->EarnPanelView.Get();
        earn->Show(true);
        earn->Init(service->GetIngredient(offer->IngredientId()).get(), offer->Quantity());
    }
    // Runs even when nothing was bought, so a cell whose slot is no longer on sale catches up.
    UpdateUI();
}

// Builds the widget tree in code and returns its root. Sprites given here, such as the beef icon,
// are only starting values that UpdateUI replaces.
Engine::GameObject* ShopBuyElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopBuyElementView", parent);
    auto* view = screen.root()->AddComponent<ShopBuyElementView>();
    screen.MakeCell({240, 320});
    Engine::GameObject* body = screen.Placed("Body", screen.root(), {0, 0});
    Engine::UI::Button* button = screen.Button("BuyButton", body, "shop_button_box_normal", {0, 0});
    button->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    view->BuyButton = button;
    // The background is the button's own image, so UpdateUI swaps the picture of the button
    // itself.
    view->SlotBackground = button->gameObject()->GetComponent<Engine::UI::Image>();
    Engine::GameObject* box = button->gameObject();
    // Ten units less than the cell each way, which leaves a gap between neighbouring cells.
    Engine::UI::RectTransform::Of(box)->SetSizeDelta({230, 310});

    Engine::GameObject* ingredient = screen.Placed("IngredientContainer", box, {0, 0});
    view->IngredientContainer = ingredient;
    view->IngredientIcon = screen.Picture("IngredientIcon", ingredient, "ingredient_beef", {0, 50});
    // Pictures on the button take no raycasts, so a touch on them reaches the button below.
    view->IngredientIcon->SetRaycastTarget(false);
    view->QuantityText = screen.SizedLabel("QuantityText", ingredient, {60, -20}, 32, 100);
    Engine::UI::Image* owned = screen.Picture("OwnedIcon", ingredient, "icon_ingredient", {-85, 125});
    owned->SetRaycastTarget(false);
    Engine::UI::RectTransform::Of(owned->gameObject())->SetSizeDelta({40, 40});
    view->OwnedQuantityText = screen.SizedLabel("OwnedQuantityText", ingredient, {-30, 125}, 28, 70);
    view->EventIcon = screen.Picture("EventIcon", ingredient, "icon_event_1", {85, 125})->gameObject();
    view->EventIcon->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    view->CurrencyIcon = screen.Picture("CurrencyIcon", ingredient, "icon_coin", {-55, -105});
    view->CurrencyIcon->SetRaycastTarget(false);
    view->CurrencyAmountText = screen.SizedLabel("CurrencyAmountText", ingredient, {25, -105}, 36, 120);
    Engine::UI::Text* video = screen.SizedLabel("ShopVideoText", ingredient, {0, -105}, 32, 210);
    // The fixed captions go into UITextList. The quantity, owned and price labels do not, because
    // UpdateUI and UpdatePrice write their text.
    view->UITextList.emplace_back(video);
    view->VideoText = video->gameObject();
    Engine::UI::Text* free = screen.SizedLabel("ShopFreeText", ingredient, {0, -105}, 36, 210);
    view->UITextList.emplace_back(free);
    view->FreeText = free->gameObject();

    Engine::GameObject* sold = screen.Placed("SoldContainer", box, {0, 0});
    view->SoldContainer = sold;
    view->SoldIngredientIcon = screen.Picture("SoldIngredientIcon", sold, "ingredient_beef", {0, 50});
    // The sold icon is drawn at 40 percent opacity to set it apart from goods on sale.
    view->SoldIngredientIcon->SetColor({1, 1, 1, 0.4f});
    view->SoldIngredientIcon->SetRaycastTarget(false);
    view->UITextList.emplace_back(screen.SizedLabel("ShopSoldText", sold, {0, -90}, 40, 210));

    // The dark cover has the button's size, 230 by 310, so a locked slot is dimmed as a whole.
    Engine::GameObject* locked = screen.Cover("LockedContainer", box, {0, 0}, {230, 310},
                                                          {0.2f, 0.2f, 0.2f, 0.7f}, false);
    view->LockedContainer = locked;
    screen.Picture("LockIcon", locked, "shop_lock", {0, 40})->SetRaycastTarget(false);
    view->UnlockDinerLevelText = ScreenBuilder::OnDark(screen.SizedLabel("UnlockDinerLevelText", locked, {0, -80}, 36, 210));
    return screen.root();
}

}  // namespace ZUV::Views
