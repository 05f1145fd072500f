/*
 * Builds one preview cell and fills it from an ingredient pointer, where null stands for a gap.
 * Build puts the icon over the background, and Init then picks the sprites and hides the icon for
 * a gap.
 */
#include "shop/ShopGachaPatternView.h"

#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "core/views/UISprite.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"

namespace ZUV::Views {

// The parameter is empty after the move, so everything below reads _ingredient.
void ShopGachaPatternView::Init(std::shared_ptr<Business::Ingredient> ingredient) {
    _ingredient = std::move(ingredient);
    IngredientIcon->gameObject()->SetActive(_ingredient != nullptr);
    auto* manager = ViewManager();
    if (_ingredient) SetUISprite(manager, IngredientIcon.Get(), _ingredient->Icon());
    SetUISprite(manager, Background.Get(), _ingredient ? "shop_gacha_card_ingredient" : "shop_gacha_card_empty");
}

Engine::GameObject* ShopGachaPatternView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopGachaPatternView", parent);
    auto* view = screen.root()->AddComponent<ShopGachaPatternView>();
    screen.MakeCell({130, 130});
    Engine::GameObject* cell = screen.Placed("Cell", screen.root(), {0, 0});
    view->Background = screen.Picture("Background", cell, "shop_gacha_card_empty", {0, 0});
    // This sprite is a placeholder: Init either replaces it or hides the icon.
    view->IngredientIcon = screen.Picture("IngredientIcon", cell, "ingredient_beef", {0, 0});
    return screen.root();
}

}  // namespace ZUV::Views
