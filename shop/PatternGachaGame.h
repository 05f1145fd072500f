#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/GachaItemInfo.h"

namespace ZUV::Business {
class Ingredient;
class UserShopGacha;
}  // namespace ZUV::Business

namespace ZUV::Services {

class UserService;

// One play of a pattern machine: a 5 x 5 board of face-down cards hiding two ingredient patterns,
// bonus currencies and coins, turned one card per step. The screen shows it; the rules are here.
class PatternGachaGame {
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

    enum class Ending { None, Result, Retry };

    explicit PatternGachaGame(std::shared_ptr<UserService> service) : _service(std::move(service)) {}

    // A new game on the machine; false when the machine has no energy or its draw has no
    // ingredients, and then nothing can be turned.
    bool Start(Business::UserShopGacha& machine);
    bool Playing() const { return _playing; }

    bool CanTurn(int index) const;
    Turn TurnCard(int index);

    // After the last step: nothing when all is found, the result after a retry or in the
    // guided game, else the retry offer.
    Ending OnGameFinished() const;
    // The retry's extra steps, paid by a video or by `RetryCurrency` (spent here).
    void GrantRetry(bool byVideo);
    void RetryWithCurrency();
    void AddStep() { ++_remainSteps; }

    // Hints, below diner level 4 only. The opening hint marks one centre card with a piece.
    std::optional<int> ShowOpeningHint();
    // After a piece turns; the cards hinted, none when no hint applies.
    std::vector<int> ShowHintAfterTurn(int index);
    void ClearHints();

    // The winnings in the order found, with the coins last.
    std::vector<GachaItemInfo> ResultEntries() const;
    bool WithBonus(const GachaItemInfo& entry) const;
    int IngredientEntryCount() const;
    // "shopgacha_{0}", "shopgacha_gem_{0}" or "shopgacha_video_{0}".
    std::string ResultStatistic() const;

    const std::array<Card, kCardCount>& Cards() const { return _cards; }
    const std::vector<GachaItemInfo>& IngredientList() const { return _ingredientList; }
    const std::optional<GachaItemInfo>& BonusItem(int box) const { return _bonusItems[static_cast<std::size_t>(box)]; }
    int PatternCount(int row) const { return _patternCount[static_cast<std::size_t>(row)]; }
    int FoundPieces(int row) const;
    bool BonusFound(int box) const;
    int RemainItemCount() const { return _remainItemCount; }
    int UsedSteps() const { return _usedSteps; }
    int RemainSteps() const { return _remainSteps; }
    bool Retried() const { return _retried; }
    bool AdsWatched() const { return _adsWatched; }
    void SetAdsWatched(bool watched) { _adsWatched = watched; }
    std::int32_t BonusCoin() const { return _bonusCoin; }
    int ShopGachaConfigId() const { return _shopGachaConfigId; }
    Business::UserShopGacha* Machine() const { return _machine; }
    // The counter text, in the warning colour from 3 steps left.
    static std::string StepText(int remainSteps, bool warn);

    static bool CanAssignPattern(const std::array<Card, kCardCount>& cards, int index, const Business::Ingredient& ingredient);

private:
    bool GuidedGame() const;
    int LayPattern(int origin, int row);
    void PlaceBonus();
    void PlaceCoins(std::int32_t count, std::int32_t amount);
    void CountStep(Turn& turn);
    void CheckUnlockIngredient(const Card& card, Turn& turn);
    void CheckUnlockShopGachaBonus(const Card& card, Turn& turn);
    int HiddenPieces(int row) const;
    std::vector<int> RandomCardOrder() const;

    std::shared_ptr<UserService> _service;
    Business::UserShopGacha* _machine = nullptr;
    std::array<Card, kCardCount> _cards{};
    std::vector<GachaItemInfo> _ingredientList;
    std::array<std::optional<GachaItemInfo>, 2> _bonusItems;
    std::array<int, 2> _patternCount{};
    std::vector<GachaItemInfo> _resultInfoList;
    int _shopGachaConfigId = 0;
    int _remainItemCount = 0;
    int _usedSteps = 0;
    int _remainSteps = 0;
    bool _adsWatched = false;
    bool _retried = false;
    bool _playing = false;
    std::int32_t _bonusCoin = 0;
    bool _doubleIngredientBuff = false;
    bool _doubleShopGachaBonus = false;
    std::string _currentHintIngredientType;
};

}  // namespace ZUV::Services
