/*
 * Runs one card of the board: its layout, its icon, its turn and its hint. ResetLayout puts the
 * back up, one of the Update methods sets the icon, and PlayShowAnimation then turns the card. A
 * press goes through OnItemButtonClick to the panel, which was looked up in Init.
 */
#include "shop/ShopGachaTileView.h"

#include "core/animation/FadeObject.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "core/views/UISprite.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shop/ShopGachaPanelView.h"

namespace ZUV::Views {

void ShopGachaTileView::Init(int index) {
    _index = index;
    // The panel must already be registered with the manager at this point, since the tile looks it
    // up only here. Without it, OnItemButtonClick does nothing.
    if (auto* manager = ViewManager()) _parent = manager->ShopGachaPanelView;
}

void ShopGachaTileView::ResetLayout(bool isEventGacha) {
    _shown = false;
    ItemIcon->gameObject()->SetActive(false);
    Block->transform()->SetLocalScale({1, 1, 1});
    // Zero width hides the face and the icon parented to it, ready for the turn to widen them.
    Background->transform()->SetLocalScale({0, 1, 1});
    SetUISprite(ViewManager(), Block.Get(), isEventGacha ? "shop_gacha_card_event" : "shop_gacha_card");
    HintObject->SetActive(false);
}

// The icon can be set before the turn, because it stays invisible as long as the face has zero
// width.
void ShopGachaTileView::ShowIcon(const std::string& sprite, float size) {
    ItemIcon->gameObject()->SetActive(true);
    SetUISprite(ViewManager(), ItemIcon.Get(), sprite);
    Engine::UI::RectTransform::Of(ItemIcon->gameObject())->SetSizeDelta({size, size});
}

namespace {

// An ingredient's icon is a little larger than a currency's.
constexpr float kIngredientIconSize = 60;
constexpr float kCurrencyIconSize = 50;

}  // namespace

void ShopGachaTileView::UpdateIngredientInfo(const Business::Ingredient& ingredient) { ShowIcon(ingredient.Icon(), kIngredientIconSize); }

void ShopGachaTileView::UpdateShopGachaBonus(const std::string& currencyType) {
    ShowIcon("icon_" + Converters::LowerText(currencyType), kCurrencyIconSize);
}

void ShopGachaTileView::UpdateBonusCoin() { ShowIcon("icon_coin", kCurrencyIconSize); }

void ShopGachaTileView::PlayShowAnimation(bool holdsAnything, std::function<void()> callback) {
    // Set before the tweens start, so the tile already counts as shown while it is still turning.
    _shown = true;
    SetUISprite(ViewManager(), Background.Get(), holdsAnything ? "shop_gacha_card_ingredient" : "shop_gacha_card_empty");
    Engine::Transform* face = Background->transform();
    // The back shrinks first and the face grows only once that is done. With 0.1 seconds for each
    // half, the callback runs about 0.2 seconds after the call, in unscaled time, so a changed
    // time scale does not affect it.
    Engine::TweenScaleX(Block->transform(), 0, kTurnSeconds).SetUnscaled().OnComplete([face, callback = std::move(callback)] {
        Engine::TweenScaleX(face, 1, kTurnSeconds).SetUnscaled().OnComplete(callback);
    });
}

// The same turn in reverse, face away and then back in, but with no callback to report its end.
void ShopGachaTileView::PlayHideAnimation() {
    _shown = true;
    Engine::Transform* back = Block->transform();
    Engine::TweenScaleX(Background->transform(), 0, kTurnSeconds).SetUnscaled().OnComplete([back] {
        Engine::TweenScaleX(back, 1, kTurnSeconds).SetUnscaled();
    });
}

// A tile already marked as shown gets no hint; CheckHideHint clears it in either state.
void ShopGachaTileView::CheckShowHint() {
    if (!_shown) HintObject->SetActive(true);
}

void ShopGachaTileView::CheckHideHint() { HintObject->SetActive(false); }

void ShopGachaTileView::OnItemButtonClick() {
    if (_parent) _parent->OnTileClick(*this);
}

Engine::GameObject* ShopGachaTileView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopGachaTileView", parent);
    auto* view = screen.root()->AddComponent<ShopGachaTileView>();
    screen.MakeCell({160, 160});
    Engine::UI::Button* button = screen.Button("ItemButton", screen.root(), "shop_gacha_card_empty", {0, 0});
    button->onClick.Subscribe([view] { view->OnItemButtonClick(); });
    // Fully transparent, yet still the click target: the pictures on top have raycasts turned off
    // so that they don't take the press.
    button->GetComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 0});
    view->Background = screen.Picture("Background", button->gameObject(), "shop_gacha_card_empty", {0, 0});
    view->Background->SetRaycastTarget(false);
    // A child of the face, so it scales with it during a turn.
    view->ItemIcon = screen.Picture("ItemIcon", view->Background->gameObject(), "icon_coin", {0, 0});
    view->ItemIcon->SetRaycastTarget(false);
    // A sibling of the face rather than its parent, so each can be scaled without the other.
    view->Block = screen.Picture("Block", button->gameObject(), "shop_gacha_card", {0, 0});
    view->Block->SetRaycastTarget(false);
    Engine::UI::Image* hint = screen.Picture("HintObject", button->gameObject(), "shop_gacha_card_hint", {0, 0});
    hint->SetRaycastTarget(false);
    hint->gameObject()->AddComponent<FadeObject>();
    view->HintObject = hint->gameObject();
    return screen.root();
}

}  // namespace ZUV::Views
