#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/business/Ingredient.h"
#include "data/business/ShopGachaConfig.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserShopGacha.h"
#include "shop/GachaGame.h"
#include "tests/rules/RulesTestSupport.h"
#include "tests/shop/ShopFixture.h"

namespace ZuvTest {

// A started game whose next shop-gacha draws are known. The pattern machine draws tomatoes (a
// 2 x 2 square, 4 pieces) first and beef (a column of 3) second; with every draw byte 0 the
// square lies on cards 0, 1, 5 and 6, the column on 2, 7 and 12, the gem bonus on card 3 and the
// three coin cards on 4, 8 and 9. The match machine's board then has tomatoes on cards 0-1 and 2-3,
// pork belly on 4-5, gems on 6-7, cash on 8-9 and nothing on 10-15.
class GachaGameFixture : public ShopFixture {
protected:
    static constexpr int kPatternDrawBytes = 5 + 1 + 2 + 25;  // target type keys, pair, origin, second pattern
    static constexpr int kBonusDrawBytes = 1 + 25 + 25;       // bonus row, bonus cards, coin cards
    static constexpr int kMatchDrawBytes = 16 + 8 + 1;        // card order, target type keys, board

    void SetUp() override {
        ShopFixture::SetUp();
        for (const auto& row : service->UserIngredientList()) {
            const auto& ingredient = *row->Ingredient();
            const bool first = service->GetUserIngredient(ingredient.IngredientType(), 1) == row;
            row->SetQuantity(first && ingredient.IngredientType() != "Vege" ? 50 : 0);
        }
        // Of the two pairs with tomatoes, only the one with beef is drawn.
        for (const auto& config : service->ShopGachaConfigList())
            if (config->ShopGachaConfigId() == 3) config->SetWeight(0);
    }
    void FinishTutorial(std::initializer_list<const char*> steps) {
        for (const char* step : steps) service->CheckFinishTutorial(step);
    }
    // The tutorial of a second game: every shop step is behind the player.
    void FinishGuidedGame() { FinishTutorial({"PatternHintDialog", "PatternHintArrow", "AddStepDialog", "FinishShopDialog", "FinishDialog"}); }
    // The winnings as "id xN" or "Currency xN", with " (bonus)" where a buff doubled them.
    static std::string ResultsOf(const ZUV::Services::GachaGame& game) {
        std::string text;
        for (const auto& entry : game.ResultEntries()) {
            if (!text.empty()) text += ", ";
            text += entry.Ingredient ? std::to_string(entry.Ingredient->IngredientId()) + " x" + std::to_string(entry.IngredientQuantity)
                                     : *entry.CurrencyType + " x" + std::to_string(entry.CurrencyAmount);
            if (game.WithBonus(entry)) text += " (bonus)";
        }
        return text;
    }
    static std::vector<std::uint8_t> Zeros(int count) { return std::vector<std::uint8_t>(static_cast<std::size_t>(count), 0); }

    ZUV::Business::UserShopGacha& PatternMachine() { return *service->GetUserShopGacha(1); }
    ZUV::Business::UserShopGacha& MatchMachine() { return *service->GetUserShopGacha(2); }
    int Owned(int ingredientId) { return service->GetUserIngredient(ingredientId)->Quantity(); }
};

}  // namespace ZuvTest
