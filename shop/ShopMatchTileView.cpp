/*
 * Shows one card as two pictures, back and face, of which a turn squeezes one to zero width before
 * widening the other. Init gives the tile its index and panel; for each deal ResetLayout comes
 * first and UpdateItemInfo then puts the item on the face. Taps are passed to the panel, which
 * decides whether the card may turn and calls the animations here.
 */
#include "shop/ShopMatchTileView.h"

#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "core/views/UISprite.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shop/ShopMatchPanelView.h"

namespace ZUV::Views {

namespace {

// An ingredient's icon is a little larger than a currency's.
constexpr float kIngredientIconSize = 60;
constexpr float kCurrencyIconSize = 50;
// Keeps an opened face in view for a second before it closes. NoMatchAnimation in the panel counts
// on this delay in its 1.2 second wait.
constexpr float kFlipBackDelay = 1;

}  // namespace

// The index must equal the tile's place in the panel's list. Without a view manager the panel
// stays unset and taps do nothing.
void ShopMatchTileView::Init(int index) {
    _index = index;
    if (auto* manager = ViewManager()) _parent = manager->ShopMatchPanelView;
}

// Undoes Hide and any earlier turn. The item icon stays off until UpdateItemInfo runs, so this
// call has to come first in a deal.
void ShopMatchTileView::ResetLayout(bool faceUp) {
    ItemButton->SetAlpha(1);
    ItemButton->gameObject()->SetActive(true);
    ItemButton->transform()->SetLocalPosition({0, 0, 0});
    ItemIcon->gameObject()->SetActive(false);
    // Back and face have opposite widths: face up gives the back 0 and the face 1, face down the
    // reverse.
    Block->transform()->SetLocalScale({faceUp ? 0.0f : 1.0f, 1, 1});
    Background->transform()->SetLocalScale({faceUp ? 1.0f : 0.0f, 1, 1});
    SetUISprite(ViewManager(), Block.Get(), "shop_match_card_big");
    SetUISprite(ViewManager(), Background.Get(), "shop_gacha_card_empty");
}

void ShopMatchTileView::UpdateItemInfo(const Services::GachaItemInfo& item) {
    ItemIcon->gameObject()->SetActive(true);
    const bool ingredient = item.Ingredient != nullptr;
    SetUISprite(ViewManager(), ItemIcon.Get(),
                                   ingredient ? item.Ingredient->Icon() : "icon_" + Converters::LowerText(item.CurrencyType.value_or("")));
    const float size = ingredient ? kIngredientIconSize : kCurrencyIconSize;
    Engine::UI::RectTransform::Of(ItemIcon->gameObject())->SetSizeDelta({size, size});
    SetUISprite(ViewManager(), Background.Get(), "shop_gacha_card_ingredient");
}

// The callback runs before the face opens, so the try is settled while the card turns.
void ShopMatchTileView::PlayShowAnimation(std::function<void()> callback) {
    Engine::Transform* face = Background->transform();
    // The closing and opening halves take 0.1 seconds each. The callback is moved into the lambda
    // because it must outlive this call.
    Engine::TweenScaleX(Block->transform(), 0, kTurnSeconds).SetUnscaled().OnComplete([face, callback = std::move(callback)] {
        if (callback) callback();
        Engine::TweenScaleX(face, 1, kTurnSeconds).SetUnscaled();
    });
}

// Mirrors the opening turn after the delay. On a card already face down both tweens end at the
// scale they started from, so nothing visibly changes.
void ShopMatchTileView::PlayFlipBackAnimation() {
    Engine::Transform* back = Block->transform();
    Engine::TweenScaleX(Background->transform(), 0, kTurnSeconds).SetDelay(kFlipBackDelay).SetUnscaled().OnComplete([back] {
        Engine::TweenScaleX(back, 1, kTurnSeconds).SetUnscaled();
    });
}

void ShopMatchTileView::ShowWithoutAnimation() {
    Block->transform()->SetLocalScale({0, 1, 1});
    Background->transform()->SetLocalScale({1, 1, 1});
}

// Switches off the button with its pictures but keeps the tile object, so a later ResetLayout can
// bring the card back.
void ShopMatchTileView::Hide() { ItemButton->gameObject()->SetActive(false); }

void ShopMatchTileView::OnItemButtonClick() {
    if (_parent) _parent->OnTileClick(*this);
}

Engine::GameObject* ShopMatchTileView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopMatchTileView", parent);
    auto* view = screen.root()->AddComponent<ShopMatchTileView>();
    screen.MakeCell({190, 190});
    Engine::UI::Button* button = screen.Button("ItemButton", screen.root(), "shop_gacha_card_empty", {0, 0});
    button->onClick.Subscribe([view] { view->OnItemButtonClick(); });
    // The button's own image is fully transparent and serves as the tap area. The pictures above
    // it ignore raycasts, so a tap reaches the button whichever side is showing.
    button->GetComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 0});
    view->ItemButton = button->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    view->Background = screen.Picture("Background", button->gameObject(), "shop_gacha_card_empty", {0, 0});
    view->Background->SetRaycastTarget(false);
    Engine::UI::RectTransform::Of(view->Background->gameObject())->SetSizeDelta({190, 190});
    // As a child of the face, the icon narrows and widens with it during a turn.
    view->ItemIcon = screen.Picture("ItemIcon", view->Background->gameObject(), "icon_coin", {0, 0});
    view->ItemIcon->SetRaycastTarget(false);
    view->Block = screen.Picture("Block", button->gameObject(), "shop_match_card_big", {0, 0});
    view->Block->SetRaycastTarget(false);
    Engine::UI::RectTransform::Of(view->Block->gameObject())->SetSizeDelta({190, 190});
    return screen.root();
}

}  // namespace ZUV::Views
