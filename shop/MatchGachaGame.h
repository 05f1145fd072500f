#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/GachaGame.h"

namespace ZUV::Business {
class UserShopGacha;
}

namespace ZUV::Services {

class UserService;

// One play of a match machine: five rewards dealt as pairs onto 10 of the 16 cards of a 4 x 4
// board, turned two per try; a pair pays at once. The screen shows it; the rules are here.
class MatchGachaGame : public GachaGame {
public:
    static constexpr int kBoardSize = 4;
    static constexpr int kCardCount = kBoardSize * kBoardSize;
    static constexpr int kPairCount = 5;
    static constexpr int kWarningSteps = 4;
    static constexpr int kAddStepTutorialSteps = 2;
    // In the guided game the first reward lies on these two cards.
    static constexpr int kGuidedCards[2] = {5, 6};

    struct Card {
        int Item = -1;  // index into the game's items; -1 for an empty card
        bool Shown = false;
        bool Removed = false;
    };

    // What one turned card did, for the screen to show.
    struct Turn {
        enum class Kind { Ignored, First, Mismatch, Match };
        Kind Result = Kind::Ignored;
        bool Rewarding = false;  // the card carries a reward: the select sound, else the incorrect one
        int First = -1;          // the try's first card
        int Element = -1;        // the reward element a match reveals
        bool AllFound = false;   // the result starts after the collect
        bool StepsOut = false;   // the end of the steps, once the try is resolved
    };

    explicit MatchGachaGame(std::shared_ptr<UserService> service) : GachaGame(std::move(service), kWarningSteps) {}

    // False when the machine has no energy or its draw has fewer than five rewards.
    bool Start(Business::UserShopGacha& machine) override;

    bool CanTurn(int index) const;
    Turn TurnCard(int index);

    // Steps are counted but no longer spent.
    void EnableInfiniteStep() { _infiniteStep = true; }

    static bool IsMatched(const GachaItemInfo* a, const GachaItemInfo* b);

    // One entry per kind of reward found, amounts summed, undoubled.
    std::vector<GachaItemInfo> ResultEntries() const override { return _resultInfoList; }
    bool WithBonus(const GachaItemInfo& entry) const override;
    int ResultStatisticId() const override { return _shopMatchId; }

    const std::array<Card, kCardCount>& Cards() const { return _cards; }
    const std::vector<GachaItemInfo>& Items() const { return _matchItemList; }
    const GachaItemInfo* ItemOf(int card) const;
    // The log line of a new board.
    std::string BoardText() const;

private:
    std::vector<int> RewardCards() const;
    void CountStep();
    int Collect(int first, int second);

    std::array<Card, kCardCount> _cards{};
    std::vector<GachaItemInfo> _matchItemList;
    std::array<bool, kPairCount> _elementShown{};
    int _shopMatchId = 0;
    int _currentCard = -1;
    bool _infiniteStep = false;
};

}  // namespace ZUV::Services
