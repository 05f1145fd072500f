/*
 * Deals and plays one 5 x 5 board. Start lays two ingredient patterns in random places, then puts
 * bonus currencies and coins on cards still free. TurnCard drives the play: it shows a card, pays
 * what that card completes, then uses up a step, and reports it all in a Turn. An ingredient pays
 * when its last piece shows, a bonus or coin card at once. _remainItemCount and _remainSteps, both
 * shared by these methods, must stay above zero for another card to turn.
 */
#include "shop/PatternGachaGame.h"

#include <numeric>

#include "core/services/SecureRandom.h"
#include "data/business/Ingredient.h"
#include "data/business/ShopGachaBonus.h"
#include "data/business/UserData.h"
#include "data/business/UserShopGacha.h"
#include "data/business/Vocabularies.h"
#include "platform/Log.h"
#include "rules/ContentDraws.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

using Business::Tutorial;

// The middle 3 x 3 block of the board: with five cards to a row, 6 is row 1 column 1 and 18 is row
// 3 column 3, counting from zero.
constexpr std::array<int, 9> kCentreCards = {6, 7, 8, 11, 12, 13, 16, 17, 18};

// Corner test for indexes counted row by row, five to a row.
bool IsCorner(int index) { return index == 0 || index == 4 || index == 20 || index == 24; }

// The neighbours a turned piece points at, by the pattern shapes of its ingredient type.
std::vector<int> HintNeighbours(const std::string& type, int i) {
    // The column picks the case; the row is not checked here. Index 2 with a Vege piece gives -2
    // and -4 among its results, and ShowHintAfterTurn drops such indexes.
    const int c = i % PatternGachaGame::kBoardSize;
    // Left and right neighbours. The edge columns give one card, since index 9 plus 1 would be
    // card 10 at the start of the next row.
    if (type == Business::IngredientType::Meat) {
        if (c == 0) return {i + 1};
        if (c == 4) return {i - 1};
        return {i - 1, i + 1};
    }
    // Diagonals: +6 is below right, -4 above right, +4 below left and -6 above left. In column 0
    // the left ones would wrap round: 10 + 4 is 14, the far end of the same row.
    if (type == Business::IngredientType::FlourGrain) {
        if (c == 0) return {i + 6, i - 4};
        if (c == 4) return {i + 4, i - 6};
        std::vector<int> cards;
        // Corners are left out: from index 6 the candidates are 12, 2, 10 and 0, and 0 is dropped.
        for (int n : {i + 6, i - 4, i + 4, i - 6})
            if (!IsCorner(n)) cards.push_back(n);
        return cards;
    }
    // Diagonals again, with a fixed set for each column and no corner test, so index 6 gives 12, 2
    // and 0.
    if (type == Business::IngredientType::Vege) {
        switch (c) {
            case 0: return {i + 6, i - 4};
            case 1: return {i + 6, i - 4, i - 6};
            case 2: return {i + 6, i - 4, i + 4, i - 6};
            case 3: return {i + 6, i + 4, i - 6};
            default: return {i + 4, i - 6};
        }
    }
    return {};
}

// Walks the pattern from `origin`, calling `piece(card index)` for every "1".
template <class Piece>
void WalkPattern(const Business::Ingredient& ingredient, int origin, Piece piece) {
    // The pattern string is read row by row, and the cursor drops to the next board row after each
    // `width` cells. With width 2, origin 7 and "1011" the pieces fall on 7, 12 and 13. A piece
    // callback that returns false ends the walk.
    const int width = ingredient.PatternWidth();
    int rowStart = origin;
    int cursor = origin;
    for (char cell : ingredient.Pattern()) {
        if (cell == '1' && !piece(cursor)) return;
        if (cursor - rowStart + 1 == width) {
            rowStart += PatternGachaGame::kBoardSize;
            cursor = rowStart;
        } else {
            ++cursor;
        }
    }
}

}  // namespace

// A shuffled list of 0 to 24 holding each index once, so a caller that takes the first suitable
// card gets a random one and tries no card twice.
std::vector<int> PatternGachaGame::RandomCardOrder() const {
    std::vector<int> indexes(kCardCount);
    std::iota(indexes.begin(), indexes.end(), 0);
    return ContentDraws::RandomOrder(indexes);
}

// Everything left from the last play is cleared before BeginPlay, so a refused start leaves an
// empty board. _playing is set last, once the board is complete.
bool PatternGachaGame::Start(Business::UserShopGacha& machine) {
    _cards = {};
    _bonusItems = {};
    _patternCount = {};
    _bonusCoin = 0;
    _currentHintIngredientType.clear();
    if (!BeginPlay(machine)) return false;

    // Counts things to find, not cards: the two ingredients here, and PlaceBonus raises it for the
    // bonus currencies. Coins are not counted.
    _remainItemCount = 2;
    _ingredientList = _service->GetGachaIngredientList(machine.ShopGachaId(), _shopGachaConfigId);
    if (_ingredientList.size() < 2 || !_ingredientList[0].Ingredient || !_ingredientList[1].Ingredient) {
        Engine::Log::Warning("shop gacha " + std::to_string(machine.ShopGachaId()) + " drew no ingredient pair");
        _ingredientList.clear();
        _remainItemCount = 0;
        return false;
    }
    const Business::Ingredient& first = *_ingredientList[0].Ingredient;
    const int column = Tavlek::SecureRandom::Range(0, kBoardSize - first.PatternWidth());
    const int row = Tavlek::SecureRandom::Range(0, kBoardSize - first.PatternHeight());
    _patternCount[0] = LayPattern(row * kBoardSize + column, 0);

    const Business::Ingredient& second = *_ingredientList[1].Ingredient;
    // The second pattern goes in after the first, at the first shuffled origin where it fits
    // without overlap.
    for (int index : RandomCardOrder()) {
        if (!CanAssignPattern(_cards, index, second)) continue;
        _patternCount[1] = LayPattern(index, 1);
        break;
    }
    if (_patternCount[1] == 0)
        Engine::Log::Warning("can't assign pattern for ingredient 2, " + std::to_string(second.Rarity()) + " " +
                             second.IngredientType());
    // A guided game gets neither bonus currencies nor coins.
    if (!GuidedGame()) PlaceBonus();
    _playing = true;
    return true;
}

// Writes the pieces of ingredient `row` onto the board and returns how many were laid, the total
// that FoundPieces counts from. It overwrites what a card holds, so the caller checks for overlap
// first.
int PatternGachaGame::LayPattern(int origin, int row) {
    const GachaItemInfo& item = _ingredientList[static_cast<std::size_t>(row)];
    int pieces = 0;
    WalkPattern(*item.Ingredient, origin, [&](int index) {
        if (index < 0 || index >= kCardCount) return false;
        Card& card = _cards[static_cast<std::size_t>(index)];
        card.Ingredient = item.Ingredient;
        card.IngredientRow = row;
        card.IngredientQuantity = item.IngredientQuantity;
        ++pieces;
        return true;
    });
    return pieces;
}

bool PatternGachaGame::CanAssignPattern(const std::array<Card, kCardCount>& cards, int index,
                                        const Business::Ingredient& ingredient) {
    // The bounding box must stay on the board, or the walk would run over into the next row: a
    // pattern 3 wide may start in columns 0 to 2 only.
    if (index % kBoardSize > kBoardSize - ingredient.PatternWidth()) return false;
    if (index / kBoardSize > kBoardSize - ingredient.PatternHeight()) return false;
    bool fits = true;
    WalkPattern(ingredient, index, [&](int cell) {
        // The first blocked piece ends the walk, so `fits` keeps that false. Cells without a piece
        // may lie over another pattern.
        fits = cell >= 0 && cell < kCardCount && !cards[static_cast<std::size_t>(cell)].Ingredient;
        return fits;
    });
    return fits;
}

void PatternGachaGame::PlaceBonus() {
    const auto bonus = _service->GetShopGachaBonus(_machine->ShopGachaId());
    if (!bonus) return;
    // Both currencies use the same order; the second passes over the first one's card because that
    // card is no longer free.
    const std::vector<int> order = RandomCardOrder();
    const std::pair<const std::string*, std::int32_t> currencies[] = {{&bonus->CurrencyType1(), bonus->CurrencyAmount1()},
                                                                      {&bonus->CurrencyType2(), bonus->CurrencyAmount2()}};
    for (int box = 0; box < 2; ++box) {
        const auto& [type, amount] = currencies[box];
        // A currency with no type or no positive amount leaves its box empty, and the screen hides
        // that box.
        if (type->empty() || amount <= 0) continue;
        GachaItemInfo item;
        item.CurrencyType = *type;
        item.CurrencyAmount = amount;
        _bonusItems[static_cast<std::size_t>(box)] = item;
        for (int index : order) {
            Card& card = _cards[static_cast<std::size_t>(index)];
            if (!card.IsFree()) continue;
            card.BonusItem = item;
            card.BonusBox = box;
            break;
        }
        ++_remainItemCount;
    }
    // Coins come last, so they take only cards that patterns and bonuses left free.
    if (bonus->BonusCoinCount() > 0 && bonus->BonusCoinAmount() > 0) PlaceCoins(bonus->BonusCoinCount(), bonus->BonusCoinAmount());
}

// Gives `amount` to each of up to `count` free cards, and to fewer when the free cards run out.
void PatternGachaGame::PlaceCoins(std::int32_t count, std::int32_t amount) {
    for (int index : RandomCardOrder()) {
        if (count <= 0) break;
        Card& card = _cards[static_cast<std::size_t>(index)];
        if (!card.IsFree()) continue;
        card.BonusCoin = amount;
        --count;
    }
}

bool PatternGachaGame::CanTurn(int index) const {
    if (!_playing || index < 0 || index >= kCardCount) return false;
    // No card turns until the pattern hint tutorial is finished, even if the board is ready.
    if (!_service->IsTutorialFinished(Tutorial::PatternHintDialog)) return false;
    return !_cards[static_cast<std::size_t>(index)].Shown && _remainSteps > 0 && _remainItemCount > 0;
}

PatternGachaGame::Turn PatternGachaGame::TurnCard(int index) {
    Turn turn;
    if (!CanTurn(index)) return turn;
    Card& card = _cards[static_cast<std::size_t>(index)];
    turn.Accepted = true;
    // A card holding only coins does not count as rewarding, though its coins are still paid
    // below.
    turn.Rewarding = card.Ingredient || card.BonusItem;
    // Shown must be set before the ingredient check, which counts hidden pieces; otherwise the
    // last piece would still count as hidden.
    card.Shown = true;
    card.Hinted = false;
    if (card.Ingredient) CheckUnlockIngredient(card, turn);
    if (card.BonusItem) CheckUnlockShopGachaBonus(card, turn);
    if (card.BonusCoin > 0) {
        _bonusCoin += card.BonusCoin;
        turn.Coins = card.BonusCoin;
        _service->EarnCoin(card.BonusCoin);
    }
    CountStep(turn);
    return turn;
}

int PatternGachaGame::HiddenPieces(int row) const {
    int hidden = 0;
    for (const Card& card : _cards)
        if (card.IngredientRow == row && !card.Shown) ++hidden;
    return hidden;
}

// Pieces laid less pieces still hidden: 5 laid with 2 hidden gives 3 found.
int PatternGachaGame::FoundPieces(int row) const { return _patternCount[static_cast<std::size_t>(row)] - HiddenPieces(row); }

// A bonus lies on a single card, so the first card with this box number decides. A box without a
// card is not found.
bool PatternGachaGame::BonusFound(int box) const {
    for (const Card& card : _cards)
        if (card.BonusBox == box) return card.Shown;
    return false;
}

void PatternGachaGame::CheckUnlockIngredient(const Card& card, Turn& turn) {
    turn.IngredientRow = card.IngredientRow;
    // Nothing is paid until the last piece of this pattern is shown; earlier pieces only report
    // their row.
    if (HiddenPieces(card.IngredientRow) > 0) return;
    turn.IngredientCompleted = true;
    --_remainItemCount;
    const std::int32_t quantity = _doubleIngredientBuff ? card.IngredientQuantity * 2 : card.IngredientQuantity;
    _service->EarnIngredient(card.Ingredient->IngredientId(), quantity);
    _service->DiscoverIngredient(card.Ingredient->IngredientId());
    GachaItemInfo entry;
    entry.Ingredient = card.Ingredient;
    entry.IngredientQuantity = quantity;
    _resultInfoList.push_back(entry);
    if (_remainItemCount == 0) turn.AllFound = true;
}

void PatternGachaGame::CheckUnlockShopGachaBonus(const Card& card, Turn& turn) {
    turn.BonusBox = card.BonusBox;
    const GachaItemInfo& bonus = *card.BonusItem;
    GachaItemInfo entry;
    entry.CurrencyType = bonus.CurrencyType;
    // Doubling touches only the entry that is paid and listed. The item on the board keeps its
    // plain amount.
    entry.CurrencyAmount = _doubleShopGachaBonus ? bonus.CurrencyAmount * 2 : bonus.CurrencyAmount;
    _service->EarnCurrency(entry.CurrencyType, entry.CurrencyAmount);
    _resultInfoList.push_back(entry);
    if (--_remainItemCount == 0) turn.AllFound = true;
}

// Runs after the unlock checks, so an item completed by this turn is already in _resultInfoList
// when the extra steps are decided.
void PatternGachaGame::CountStep(Turn& turn) {
    ++_usedSteps;
    --_remainSteps;
    // With one step left and at most one item won, the add-step tutorial may start and raise the
    // steps from 1 to 16. CheckStartTutorial stands last so that it is called only when all other
    // conditions hold.
    if (_remainSteps == 1 && _resultInfoList.size() <= 1 && !_service->IsTutorialStarted(Tutorial::AddStepDialog) &&
        !_service->IsTutorialFinished(Tutorial::AddStepDialog) && _service->CheckStartTutorial(Tutorial::AddStepDialog)) {
        _remainSteps += kTutorialExtraSteps;
        turn.TutorialSteps = true;
    }
    if (_remainSteps == 0) turn.StepsOut = true;
}

std::optional<int> PatternGachaGame::ShowOpeningHint() {
    if (_service->UserData()->DinerLevel() >= kHintDinerLevel) return std::nullopt;
    // Once any card is turned, the opening hint no longer applies, which matters because the
    // screen may ask late.
    for (const Card& card : _cards)
        if (card.Shown) return std::nullopt;
    std::vector<int> pieces;
    for (int index : kCentreCards)
        if (_cards[static_cast<std::size_t>(index)].Ingredient) pieces.push_back(index);
    if (pieces.empty()) return std::nullopt;
    const int hinted = ContentDraws::RandomOrder(pieces).front();
    _cards[static_cast<std::size_t>(hinted)].Hinted = true;
    return hinted;
}

void PatternGachaGame::ClearHints() {
    for (Card& card : _cards) card.Hinted = false;
}

std::vector<int> PatternGachaGame::ShowHintAfterTurn(int index) {
    // Old hints go first, even when no new one follows.
    ClearHints();
    const Card& card = _cards[static_cast<std::size_t>(index)];
    if (!card.Ingredient || _service->UserData()->DinerLevel() >= kHintDinerLevel) return {};
    const std::string& type = card.Ingredient->IngredientType();
    // Hints come when exactly three pieces are still hidden, for a pattern of five after its
    // second piece. The remembered type blocks a repeat, so a second ingredient of the same type
    // gets no hint.
    if (type == _currentHintIngredientType || HiddenPieces(card.IngredientRow) != 3 || _remainSteps <= 0) return {};
    _currentHintIngredientType = type;
    std::vector<int> hinted;
    for (int neighbour : HintNeighbours(type, index)) {
        if (neighbour < 0 || neighbour >= kCardCount) continue;
        Card& target = _cards[static_cast<std::size_t>(neighbour)];
        if (target.Shown) continue;
        // A hinted card need not hold a piece; the hint follows the shape of the type, not the
        // board.
        target.Hinted = true;
        hinted.push_back(neighbour);
    }
    return hinted;
}

std::vector<GachaItemInfo> PatternGachaGame::ResultEntries() const {
    std::vector<GachaItemInfo> entries = _resultInfoList;
    // The coins of all cards become one entry. They were paid as they turned up, so this entry
    // only reports them.
    if (_bonusCoin > 0) {
        GachaItemInfo coins;
        coins.CurrencyType = Business::CurrencyType::Coin;
        coins.CurrencyAmount = _bonusCoin;
        entries.push_back(coins);
    }
    return entries;
}

void PatternGachaGame::CountResultAchievement() const {
    if (IngredientEntryCount() == 2) _service->UpdateAchievementAmount(Business::AchievementType::GachaBothIngredient, 1);
}

// Tells whether an entry's amount was doubled. Coin cards are paid without doubling, so the coin
// entry reports false.
bool PatternGachaGame::WithBonus(const GachaItemInfo& entry) const {
    if (entry.Ingredient) return _doubleIngredientBuff;
    return entry.CurrencyType && *entry.CurrencyType != Business::CurrencyType::Coin && _doubleShopGachaBonus;
}

}  // namespace ZUV::Services
