/*
 * Fills one result row from an optional reward entry, or hides it when there is nothing to show.
 * An ingredient takes its label from its rarity and its amount from the quantity, while a currency
 * uses a translated name and a shortened number.
 */
#include "shop/ShopGachaResultView.h"

#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "core/views/UISprite.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void ShopGachaResultView::Init(const std::optional<Services::GachaItemInfo>& info, bool withBonus) {
    // An empty currency name counts as no currency.
    const bool currency = info && info->CurrencyType && !info->CurrencyType->empty();
    if (!info || (!info->Ingredient && !currency)) {
        // Texts and sprites keep their old values here; a later Init with a reward writes them
        // again.
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    auto* manager = ViewManager();
    IngredientIcon->gameObject()->SetActive(info->Ingredient != nullptr);
    // The ingredient wins if an entry carries both, so exactly one icon is active.
    CurrencyIcon->gameObject()->SetActive(!info->Ingredient);
    if (info->Ingredient) {
        if (manager) manager->UpdateRarityText(RewardTypeText.Get(), info->Ingredient->Rarity());
        SetUISprite(manager, IngredientIcon.Get(), info->Ingredient->Icon());
        RewardAmountText->SetText("x" + std::to_string(info->IngredientQuantity));
    } else {
        // A type of "Coin" looks up the text key "CoinText".
        RewardTypeText->SetText(UserService()->GetUIText(*info->CurrencyType + "Text"));
        // The same label also shows rarities, so white is set explicitly for a currency.
        RewardTypeText->SetColor({1, 1, 1, 1});
        RewardAmountText->SetText(Converters::ShortenNumberText(info->CurrencyAmount));
        SetUISprite(manager, CurrencyIcon.Get(), "icon_" + Converters::LowerText(*info->CurrencyType));
    }
    BonusFrame->SetActive(withBonus);
    RefreshLanguage();
}

Engine::GameObject* ShopGachaResultView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopGachaResultView", parent);
    auto* view = screen.root()->AddComponent<ShopGachaResultView>();
    screen.MakeCell({700, 110});
    Engine::GameObject* row = screen.Placed("Row", screen.root(), {0, 0});
    screen.Picture("RowBackground", row, "gacha_result_row", {0, 0});
    view->BonusFrame = screen.Picture("BonusFrame", row, "gacha_bonus_frame", {0, 0})->gameObject();
    // Both icons sit at the same spot, which is why Init must never leave the two active together.
    view->IngredientIcon = screen.Picture("IngredientIcon", row, "ingredient_beef", {-280, 0});
    view->CurrencyIcon = screen.Picture("CurrencyIcon", row, "icon_coin", {-280, 0});
    view->RewardTypeText = screen.SizedLabel("RewardTypeText", row, {-20, 0}, 36, 340);
    view->RewardAmountText = screen.SizedLabel("RewardAmountText", row, {250, 0}, 40, 160);
    return screen.root();
}

}  // namespace ZUV::Views
