#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/GachaGame.h"

namespace ZUV::Business {
class Ingredient;
class UserShopGacha;
}  // namespace ZUV::Business

namespace ZUV::Services {

class UserService;

// One play of a pattern machine: a 5 x 5 board of face-down cards hiding two ingredient patterns,
// bonus currencies and coins, turned one card per step. The screen shows it; the rules are here.
class PatternGachaGame : public GachaGame {
public:
    static constexpr int kBoardSize = 5;
    static constexpr int kCardCount = kBoardSize * kBoardSize;
    static constexpr int kPipCount = 5;
    static constexpr int kTutorialExtraSteps = 15;
    static constexpr int kWarningSteps = 3;
    static constexpr int kHintDinerLevel = 4;

    struct Card {
        std::shared_ptr<Business::Ingredient> Ingredient;
        int IngredientRow = -1;  // 0 or 1: which of the two patterns the piece belongs to
        std::int32_t IngredientQuantity = 0;
        std::optional<GachaItemInfo> BonusItem;
        int BonusBox = -1;
        std::int32_t BonusCoin = 0;
        bool Shown = false;
        bool Hinted = false;

        bool HoldsAnything() const { return Ingredient || BonusItem || BonusCoin > 0; }
        bool IsFree() const { return !Ingredient && !BonusItem && BonusCoin == 0 && !Shown; }
    };

    // What one turn did, for the screen to show.
    struct Turn {
        bool Accepted = false;
        bool Rewarding = false;        // a piece or a bonus: the select sound, else the incorrect one
        int IngredientRow = -1;        // the pattern a piece belongs to
        bool IngredientCompleted = false;
        int BonusBox = -1;
        std::int32_t Coins = 0;
        bool AllFound = false;         // the result starts now
        bool StepsOut = false;         // the end of the steps, one second later
        bool TutorialSteps = false;    // the guided game's extra steps came in
    };

    explicit PatternGachaGame(std::shared_ptr<UserService> service) : GachaGame(std::move(service), kWarningSteps) {}

    // False when the machine has no energy or its draw has no ingredients.
    bool Start(Business::UserShopGacha& machine) override;

    bool CanTurn(int index) const;
    Turn TurnCard(int index);

    // Hints, below diner level 4 only. The opening hint marks one centre card with a piece.
    std::optional<int> ShowOpeningHint();
    // After a piece turns; the cards hinted, none when no hint applies.
    std::vector<int> ShowHintAfterTurn(int index);

    // The winnings in the order found, with the coins last.
    std::vector<GachaItemInfo> ResultEntries() const override;
    // Both ingredients of the board found.
    void CountResultAchievement() const override;
    bool WithBonus(const GachaItemInfo& entry) const override;
    int ResultStatisticId() const override { return _shopGachaConfigId; }

    const std::array<Card, kCardCount>& Cards() const { return _cards; }
    const std::vector<GachaItemInfo>& IngredientList() const { return _ingredientList; }
    const std::optional<GachaItemInfo>& BonusItem(int box) const { return _bonusItems[static_cast<std::size_t>(box)]; }
    int PatternCount(int row) const { return _patternCount[static_cast<std::size_t>(row)]; }
    int FoundPieces(int row) const;
    bool BonusFound(int box) const;

    static bool CanAssignPattern(const std::array<Card, kCardCount>& cards, int index, const Business::Ingredient& ingredient);

private:
    void ClearHints();
    int LayPattern(int origin, int row);
    void PlaceBonus();
    void PlaceCoins(std::int32_t count, std::int32_t amount);
    void CountStep(Turn& turn);
    void CheckUnlockIngredient(const Card& card, Turn& turn);
    void CheckUnlockShopGachaBonus(const Card& card, Turn& turn);
    int HiddenPieces(int row) const;
    std::vector<int> RandomCardOrder() const;

    std::array<Card, kCardCount> _cards{};
    std::vector<GachaItemInfo> _ingredientList;
    std::array<std::optional<GachaItemInfo>, 2> _bonusItems;
    std::array<int, 2> _patternCount{};
    int _shopGachaConfigId = 0;
    std::int32_t _bonusCoin = 0;
    std::string _currentHintIngredientType;
};

}  // namespace ZUV::Services
