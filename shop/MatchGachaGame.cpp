/*
 * Runs one play of a pair-matching card board and holds its rules, without drawing anything. Start
 * clears the last board, draws five rewards and lays each on two cards. The caller then passes
 * card indexes to TurnCard, which spends a step, remembers the first card of a try in _currentCard
 * and resolves the try on the second. A match goes to Collect, which pays at once and lowers the
 * count of pairs left.
 */
#include "shop/MatchGachaGame.h"

#include <numeric>

#include "data/business/Ingredient.h"
#include "data/business/UserShopGacha.h"
#include "data/business/Vocabularies.h"
#include "platform/Log.h"
#include "rules/ContentDraws.h"
#include "rules/UserService.h"

namespace ZUV::Services {

// Ingredients match by id alone, whatever their quantity; otherwise both need the same non-empty
// currency type. A null item, as ItemOf gives for an empty card, matches nothing, so two empty
// cards are a mismatch.
bool MatchGachaGame::IsMatched(const GachaItemInfo* a, const GachaItemInfo* b) {
    if (!a || !b) return false;
    if (a->Ingredient && b->Ingredient) return a->Ingredient->IngredientId() == b->Ingredient->IngredientId();
    return a->CurrencyType && !a->CurrencyType->empty() && a->CurrencyType == b->CurrencyType;
}

// The guided game keeps its first pair on two known cards.
std::vector<int> MatchGachaGame::RewardCards() const {
    std::vector<int> all(kCardCount);
    std::iota(all.begin(), all.end(), 0);
    std::vector<int> cards;
    if (GuidedGame()) {
        cards.assign(std::begin(kGuidedCards), std::end(kGuidedCards));
        std::erase_if(all, [](int index) { return index == kGuidedCards[0] || index == kGuidedCards[1]; });
    }
    // Fills up to ten indexes, which Start reads as five consecutive pairs. A guided game already
    // holds 5 and 6 here, so eight more come from the other fourteen.
    for (int index : ContentDraws::RandomOrder(all)) {
        if (cards.size() == 2 * kPairCount) break;
        cards.push_back(index);
    }
    return cards;
}

bool MatchGachaGame::Start(Business::UserShopGacha& machine) {
    // Cleared before BeginPlay can refuse, so a failed start leaves no card pointing at an old
    // reward.
    _cards = {};
    _elementShown = {};
    _matchItemList.clear();
    _currentCard = -1;
    _infiniteStep = false;
    if (!BeginPlay(machine)) return false;

    const std::vector<int> rewardCards = RewardCards();
    _matchItemList = _service->GetShopMatchItemList(machine.ShopGachaId(), _shopMatchId);
    // The deal below writes item indexes 0 to 4, which ItemOf uses unchecked, so any other list
    // size stops the start.
    if (_matchItemList.size() != kPairCount) {
        Engine::Log::Warning("shop gacha " + std::to_string(machine.ShopGachaId()) + " dealt " +
                             std::to_string(_matchItemList.size()) + " rewards instead of 5");
        _matchItemList.clear();
        return false;
    }
    _remainItemCount = kPairCount;
    Engine::Log::Info("new board: " + BoardText());
    for (int k = 0; k < kPairCount; ++k) {
        // Reward k takes entries 2k and 2k + 1: reward 0 gets 0 and 1, reward 4 gets 8 and 9.
        _cards[static_cast<std::size_t>(rewardCards[2 * static_cast<std::size_t>(k)])].Item = k;
        _cards[static_cast<std::size_t>(rewardCards[2 * static_cast<std::size_t>(k) + 1])].Item = k;
    }
    _playing = true;
    return true;
}

std::string MatchGachaGame::BoardText() const {
    std::string text;
    for (const auto& item : _matchItemList) {
        if (!text.empty()) text += " | ";
        text += item.Ingredient ? item.Ingredient->IngredientType() + " " + std::to_string(item.Ingredient->Rarity())
                                : item.CurrencyType.value_or("");
    }
    return text;
}

// The pointer goes into _matchItemList and is void once Start clears it. The card must be within 0
// to 15.
const GachaItemInfo* MatchGachaGame::ItemOf(int card) const {
    const int item = _cards[static_cast<std::size_t>(card)].Item;
    return item < 0 ? nullptr : &_matchItemList[static_cast<std::size_t>(item)];
}

bool MatchGachaGame::CanTurn(int index) const {
    if (!_playing || index < 0 || index >= kCardCount) return false;
    if (!_service->IsTutorialFinished(Business::Tutorial::PatternHintDialog)) return false;
    const Card& card = _cards[static_cast<std::size_t>(index)];
    return !card.Shown && !card.Removed && _remainSteps > 0 && _remainItemCount > 0;
}

MatchGachaGame::Turn MatchGachaGame::TurnCard(int index) {
    Turn turn;
    if (!CanTurn(index)) return turn;
    Card& card = _cards[static_cast<std::size_t>(index)];
    card.Shown = true;
    turn.Rewarding = card.Item >= 0;
    // The first card of a try costs a step too. Counting comes before the result so that StepsOut
    // sees the new value: with 2 left, a full try ends at 0.
    CountStep();
    if (_currentCard < 0) {
        _currentCard = index;
        turn.Result = Turn::Kind::First;
        // A first card on the last step leaves no try to resolve; the game still has to end.
        turn.StepsOut = _remainSteps == 0;
        return turn;
    }
    turn.First = _currentCard;
    Card& first = _cards[static_cast<std::size_t>(_currentCard)];
    _currentCard = -1;
    // Rewards are compared, not item indexes, so if two of the five are the same ingredient, cards
    // from different pairs match too.
    if (!IsMatched(ItemOf(index), ItemOf(turn.First))) {
        first.Shown = false;
        card.Shown = false;
        turn.Result = Turn::Kind::Mismatch;
        turn.StepsOut = _remainSteps == 0;
        return turn;
    }
    turn.Result = Turn::Kind::Match;
    turn.Element = Collect(turn.First, index);
    turn.AllFound = _remainItemCount == 0;
    // Finding the last pair on the last step reports AllFound alone.
    turn.StepsOut = !turn.AllFound && _remainSteps == 0;
    return turn;
}

// Pays the pair, merges it into the results and reveals the first still-veiled equal element.
int MatchGachaGame::Collect(int first, int second) {
    const GachaItemInfo& reward = *ItemOf(second);
    auto entry = std::ranges::find_if(_resultInfoList, [&](const GachaItemInfo& found) { return IsMatched(&found, &reward); });
    if (entry == _resultInfoList.end()) {
        _resultInfoList.push_back(reward);
    } else if (entry->Ingredient) {
        entry->IngredientQuantity += reward.IngredientQuantity;
    } else {
        entry->CurrencyAmount += reward.CurrencyAmount;
    }
    if (reward.Ingredient) {
        // Doubling touches the payout only: a quantity of 3 with the buff earns 6, while the
        // result entry grows by 3.
        const std::int32_t quantity = _doubleIngredientBuff ? reward.IngredientQuantity * 2 : reward.IngredientQuantity;
        _service->EarnIngredient(reward.Ingredient->IngredientId(), quantity);
        _service->DiscoverIngredient(reward.Ingredient->IngredientId());
    } else {
        _service->EarnCurrency(reward.CurrencyType, _doubleShopGachaBonus ? reward.CurrencyAmount * 2 : reward.CurrencyAmount);
    }
    for (int card : {first, second}) _cards[static_cast<std::size_t>(card)].Removed = true;
    --_remainItemCount;
    // Equal rewards have an element each; skipping those already shown lets a second match reveal
    // the next one.
    for (int element = 0; element < kPairCount; ++element) {
        if (_elementShown[static_cast<std::size_t>(element)]) continue;
        if (!IsMatched(&_matchItemList[static_cast<std::size_t>(element)], &reward)) continue;
        _elementShown[static_cast<std::size_t>(element)] = true;
        return element;
    }
    return -1;
}

void MatchGachaGame::CountStep() {
    ++_usedSteps;
    if (!_infiniteStep) --_remainSteps;
    using Business::Tutorial;
    // Runs before Collect, so _remainItemCount still includes a pair that this very card
    // completes.
    if (_remainSteps == kAddStepTutorialSteps && _remainItemCount >= 1 &&
        !_service->IsTutorialStarted(Tutorial::AddStepDialog) && !_service->IsTutorialFinished(Tutorial::AddStepDialog))
        _service->CheckStartTutorial(Tutorial::AddStepDialog);
}

bool MatchGachaGame::WithBonus(const GachaItemInfo& entry) const {
    return entry.Ingredient ? _doubleIngredientBuff : _doubleShopGachaBonus;
}

}  // namespace ZUV::Services
