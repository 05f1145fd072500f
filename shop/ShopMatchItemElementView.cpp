/*
 * Draws one reward slot as two containers over the same spot, a veil and the real item, with
 * ShowReward swapping one for the other. Build wires the widgets, Init fills them from the dealt
 * item, and ShowReward has to follow that Init so the right sprite comes out. One view serves many
 * deals, so Init also undoes what the last ShowReward left behind.
 */
#include "shop/ShopMatchItemElementView.h"

#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "core/views/UISprite.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void ShopMatchItemElementView::Init(const Services::GachaItemInfo& item) {
    // A finished ShowReward leaves the veil at zero scale and inactive, so both containers return
    // to full scale before the next deal.
    ItemContainer->transform()->SetLocalScale({1, 1, 1});
    ItemContainer->SetActive(false);
    HiddenContainer->transform()->SetLocalScale({1, 1, 1});
    HiddenContainer->SetActive(true);
    auto* manager = ViewManager();
    const std::string currency = Converters::LowerText(item.CurrencyType.value_or(""));
    // An ingredient takes precedence over a currency here and for the veil below; without one the
    // sprite name is built from the currency, as in icon_gem.
    SetUISprite(manager, ItemIcon.Get(), item.Ingredient ? item.Ingredient->Icon() : "icon_" + currency);
    SetUISprite(manager, HiddenIcon.Get(),
                                   item.Ingredient ? "shop_match_ingredient_" + std::to_string(item.Ingredient->Rarity())
                                                   : "shop_match_" + currency);
    HiddenIcon->SetNativeSize();
    RarityText->gameObject()->SetActive(item.Ingredient != nullptr);
    if (item.Ingredient && manager) manager->UpdateRarityText(RarityText.Get(), item.Ingredient->Rarity());
    _shown = false;
}

void ShopMatchItemElementView::ShowReward() {
    _shown = true;
    ItemContainer->transform()->SetLocalScale({0, 0, 1});
    ItemContainer->SetActive(true);
    Engine::TweenScale(ItemContainer->transform(), 1, 0.1f).SetEase(Engine::Ease::OutBack).SetUnscaled();
    Engine::GameObject* hidden = HiddenContainer.Get();
    // The veil is switched off once it has shrunk to nothing. Both tweens last 0.1 seconds on
    // unscaled time.
    Engine::TweenScale(HiddenContainer->transform(), 0, 0.1f).SetEase(Engine::Ease::Linear).SetUnscaled().OnComplete([hidden] {
        hidden->SetActive(false);
    });
}

Engine::GameObject* ShopMatchItemElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopMatchItemElementView", parent);
    auto* view = screen.root()->AddComponent<ShopMatchItemElementView>();
    screen.MakeCell({170, 200});
    Engine::GameObject* body = screen.Placed("Body", screen.root(), {0, 0});
    screen.Picture("ElementFrame", body, "button_brown_frame", {0, 10});
    Engine::GameObject* item = screen.Placed("ItemContainer", body, {0, 10});
    view->ItemContainer = item;
    view->ItemIcon = screen.Picture("ItemIcon", item, "ingredient_beef", {0, 0});
    Engine::GameObject* hidden = screen.Placed("HiddenContainer", body, {0, 10});
    view->HiddenContainer = hidden;
    view->HiddenIcon = screen.Picture("HiddenIcon", hidden, "shop_match_ingredient_1", {0, 0});
    // The label hangs on the body, outside both containers, so an ingredient's rarity can be read
    // while the item is still veiled.
    view->RarityText = screen.SizedLabel("RarityText", body, {0, -85}, 28, 170);
    return screen.root();
}

}  // namespace ZUV::Views
