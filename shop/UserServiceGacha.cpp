// The shop's gacha machines: their energy, the flips of a play and the pattern and match draws.
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "data/business/Vocabularies.h"
#include "data/models/UserShopGachaDao.h"
#include "platform/Log.h"
#include "rules/ContentDraws.h"
#include "rules/CountdownSteps.h"
#include "rules/Saturating.h"
#include "rules/ShopContent.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

using Business::BonusType;
using Business::GameMode;

// A target type's stock must stay below this to be chosen.
constexpr std::int32_t kTargetStockLimit = 10000;

// Both ends of the window count: a row for levels 5 to 10 applies at 5 and at 10. The template
// serves the pattern, bonus and match rows alike.
template <class Row>
bool InLevelWindow(const Row& row, std::int32_t dinerLevel) {
    return row.StartDinerLevel() <= dinerLevel && dinerLevel <= row.EndDinerLevel();
}

// An event id of 0 marks the normal machine; RefillNormalShopGacha looks it up by that same value.
bool IsEventGacha(const Business::ShopGacha& gacha) { return gacha.EventId() != 0; }

// A missing ingredient has area 0, so it ranks behind one with a real pattern.
int PatternArea(const std::shared_ptr<Business::Ingredient>& ingredient) {
    return ingredient ? ingredient->PatternWidth() * ingredient->PatternHeight() : 0;
}

// The board position an "IngredientN" prize stands for; nothing for a currency prize.
std::optional<std::size_t> BoardPosition(const std::string& matchRewardType) {
    using Business::MatchRewardType;
    // The index in this array is the board position, so the order matters: Ingredient1 gives 0 and
    // Ingredient4 gives 3.
    const std::string* positions[] = {&MatchRewardType::Ingredient1, &MatchRewardType::Ingredient2,
                                      &MatchRewardType::Ingredient3, &MatchRewardType::Ingredient4};
    for (std::size_t i = 0; i < std::size(positions); ++i)
        if (*positions[i] == matchRewardType) return i;
    return std::nullopt;
}

// How many kinds of ingredient prize of that rarity the board's rewards name.
std::size_t IngredientKinds(const ContentList<Business::ShopMatchReward>& rewards, int rarity) {
    // A set, because several rewards may name the same kind: Ingredient1 twice and Ingredient2
    // once count as two.
    std::set<std::string> kinds;
    for (const auto& reward : rewards)
        if (reward->MatchRewardType().find("Ingredient") != std::string::npos && reward->Rarity() == rarity)
            kinds.insert(reward->MatchRewardType());
    return kinds.size();
}

GachaItemInfo IngredientItem(std::shared_ptr<Business::Ingredient> ingredient, std::int32_t quantity) {
    GachaItemInfo item;
    item.Ingredient = std::move(ingredient);
    item.IngredientQuantity = quantity;
    return item;
}

// The board's ingredients, rarity by rarity, as many of each as its rewards name kinds: the
// common group starts with the target type's common ingredient, then takes other types.
ContentList<Business::Ingredient> MatchBoard(const ContentList<Business::Ingredient>& ingredients,
                                             const ContentList<Business::ShopMatchReward>& rewards,
                                             const std::string& target,
                                             const std::shared_ptr<Business::Ingredient>& targetCommon,
                                             const std::function<bool(const Business::Ingredient&)>& opens) {
    // The order of insertion defines what BoardPosition's index points to. With two common kinds
    // and one of the next rarity, positions 0 and 1 are common, the target's first, and position 2
    // holds the next rarity.
    ContentList<Business::Ingredient> board;
    for (int rarity = Business::Rarity::Common; rarity <= Business::Rarity::Epic; ++rarity) {
        std::size_t wanted = IngredientKinds(rewards, rarity);
        const bool common = rarity == Business::Rarity::Common;
        if (common && wanted > 0) {
            // The target's ingredient uses up one of the wanted common places, hence the decrement
            // before the search.
            board.push_back(targetCommon);
            --wanted;
        }
        for (const auto& ingredient : ingredients) {
            if (wanted == 0) break;
            if (ingredient->Rarity() != rarity || !opens(*ingredient)) continue;
            // The target type already has its common place, so skipping it here keeps the
            // ingredient from appearing twice. Other rarities may still use the target type.
            if (common && ingredient->IngredientType() == target) continue;
            board.push_back(ingredient);
            --wanted;
        }
    }
    return board;
}

}  // namespace

std::shared_ptr<Business::ShopGacha> UserService::GetShopGacha(int shopGachaId) {
    return ShopContent::GetShopGacha(ShopGachaList(), shopGachaId);
}

std::shared_ptr<Business::UserShopGacha> UserService::GetUserShopGacha(int shopGachaId) {
    return FirstWhere(UserShopGachaList(),
                      [&](const Business::UserShopGacha& row) { return row.ShopGachaId() == shopGachaId; });
}

std::shared_ptr<Business::UserShopGacha> UserService::GetUserShopGachaByEventId(int eventId) {
    // Rows without a linked machine are passed over, so the event id is never read through a null
    // pointer.
    return FirstWhere(UserShopGachaList(), [&](const Business::UserShopGacha& row) {
        return row.ShopGacha() && row.ShopGacha()->EventId() == eventId;
    });
}

// The skill and customization bonuses are in from the first read, whichever table loads first.
void UserService::OnLoaded(ContentList<Business::UserShopGacha>& rows) {
    // Links each saved row to its machine and drops from the list those whose machine is not in
    // the content. Later code can then rely on the link for loaded rows.
    std::erase_if(rows, [this](const auto& row) {
        row->SetShopGacha(GetShopGacha(row->ShopGachaId()));
        return !row->ShopGacha();
    });
    // Has to follow the linking, because the maximum of a row without a machine is 0.
    for (const auto& row : rows) row->SetMaxEnergy(GetShopGachaMaxEnergy(*row));
}

// Adds a row for each machine the user does not have yet and leaves existing ones alone, so a
// repeated call creates no duplicates. A new machine starts with full energy.
void UserService::InitUserShopGacha() {
    for (const auto& gacha : ShopGachaList()) {
        if (GetUserShopGacha(gacha->ShopGachaId())) continue;
        auto row = std::make_shared<Business::UserShopGacha>();
        row->SetShopGachaId(gacha->ShopGachaId());
        // The link must be set before the maximum is computed, and the maximum before the energy
        // that copies it.
        row->SetShopGacha(gacha);
        row->SetEnergyRefreshRemainTime(GetShopGachaEnergyRefreshTime(gacha->ShopGachaId()));
        row->SetMaxEnergy(GetShopGachaMaxEnergy(*row));
        row->SetEnergy(row->MaxEnergy());
        Models::UserShopGachaDao::Create(*row);
        _UserShopGachaList->push_back(row);
    }
    // Comes after the loop, when each listed machine has its row.
    UpdateAllUserShopSlot(false);
}

int UserService::GetShopGachaMaxEnergy(const Business::UserShopGacha& userShopGacha) {
    const auto& gacha = userShopGacha.ShopGacha();
    if (!gacha) return 0;
    // Event machines use their own fixed maximum; diner level and bonuses affect the normal one.
    if (IsEventGacha(*gacha)) return gacha->EventGachaEnergy();
    const auto& level = UserData()->CurrentDinerLevel();
    // Summed in 64 bits so that large bonuses cannot overflow, then brought into int range by
    // SaturatingAdd. A level energy of 10 with bonuses of 2 and 3 gives 15. A missing level counts
    // as 0.
    const std::int64_t energy = static_cast<std::int64_t>(level ? level->NormalGachaEnergy() : 0) +
                                _NormalGachaBonusEnergy + WholeSetting(GetCustomizationBonus(BonusType::BonusEnergy, 0));
    return SaturatingAdd(0, energy);
}

// The reduction is a fraction of the refill time: 0.25 turns 400 into 300. Event machines keep
// their configured time, and an unknown machine gives 0, which the timers treat as no period.
int UserService::GetShopGachaEnergyRefreshTime(int shopGachaId) {
    const auto gacha = GetShopGacha(shopGachaId);
    if (!gacha) return 0;
    if (IsEventGacha(*gacha)) return gacha->RefillEnergyTime();
    const float reduction = GetCustomizationBonus(BonusType::ReduceEnergyRecoverTime, 0);
    return RoundedSetting((1.0f - reduction) * static_cast<float>(gacha->RefillEnergyTime()));
}

// With no energy left, nothing is changed or saved, so the value does not go below zero through
// this call.
void UserService::UseShopGachaEnergy(Business::UserShopGacha& userShopGacha) {
    if (userShopGacha.Energy() <= 0) return;
    userShopGacha.SetEnergy(userShopGacha.Energy() - 1);
    Models::UserShopGachaDao::Save(userShopGacha);
}

// Refills the energy but leaves the running countdown as it is, unlike RefillNormalShopGacha,
// which also starts a full period.
void UserService::ResetShopGachaEnergy(Business::UserShopGacha& userShopGacha) {
    userShopGacha.SetEnergy(userShopGacha.MaxEnergy());
    Models::UserShopGachaDao::Save(userShopGacha);
}

void UserService::RefillNormalShopGacha() {
    const auto gacha = GetUserShopGachaByEventId(0);
    if (!gacha) return;
    gacha->SetEnergy(gacha->MaxEnergy());
    gacha->SetEnergyRefreshRemainTime(GetShopGachaEnergyRefreshTime(gacha->ShopGachaId()));
    Models::UserShopGachaDao::Save(*gacha);
}

int UserService::GetShopGachaStep(const Business::UserShopGacha& userShopGacha) {
    const auto& gacha = userShopGacha.ShopGacha();
    if (!gacha) return 0;
    // The bonus steps apply to pattern machines; the other modes play with the configured number.
    return gacha->GameMode() == GameMode::Pattern ? SaturatingAdd(gacha->Step(), _BonusShopGachaStep) : gacha->Step();
}

// Picks the ingredient type the user has least of, among types with at least one owned row
// accepted by the filter. If there is no such type, or each one has reached the stock limit, the
// result is Meat.
std::string UserService::GachaTargetIngredientType(const std::function<bool(const Business::Ingredient&)>& counts) {
    std::map<std::string, std::int64_t> stock;
    std::vector<std::string> types;
    for (const auto& row : UserIngredientList()) {
        const auto& ingredient = row->Ingredient();
        if (!ingredient || !counts(*ingredient)) continue;
        // The emplace succeeds once per type, so the list names each type a single time however
        // many rows it has.
        auto [entry, added] = stock.emplace(ingredient->IngredientType(), 0);
        if (added) types.push_back(ingredient->IngredientType());
    }
    // Every row of a type adds to its stock, also the rows the filter leaves out.
    for (const auto& row : UserIngredientList())
        if (row->Ingredient() && stock.contains(row->Ingredient()->IngredientType()))
            stock[row->Ingredient()->IngredientType()] += row->Quantity();
    std::string target(Business::IngredientType::Meat);
    std::int64_t threshold = kTargetStockLimit;
    // The random order settles ties: a later type must be strictly lower to replace the current
    // choice. With stocks of 12000, 40 and 40, the first is over the limit and whichever 40 comes
    // up first wins.
    for (const auto& type : ContentDraws::RandomOrder(types)) {
        if (stock[type] >= threshold) continue;
        target = type;
        threshold = stock[type];
    }
    return target;
}

// Draws the two ingredients of a pattern play. The config id is written only when a row was drawn;
// on an empty result the caller's value stays as it was.
std::vector<GachaItemInfo> UserService::GetGachaIngredientList(int shopGachaId, int& shopGachaConfigId) {
    const std::int32_t dinerLevel = UserData()->DinerLevel();
    const std::string target = GachaTargetIngredientType(
        [&](const Business::Ingredient& ingredient) { return ingredient.UnlockDinerLevel() <= dinerLevel; });
    const auto ofMachine = AllWhere(ShopGachaConfigList(), [&](const Business::ShopGachaConfig& row) {
        return row.ShopGachaId() == shopGachaId && InLevelWindow(row, dinerLevel);
    });
    // Pairs containing the target type are preferred. If this level has none, the draw uses all of
    // the machine's rows for the level.
    auto candidates = AllWhere(ofMachine, [&](const Business::ShopGachaConfig& row) {
        return row.IngredientType1() == target || row.IngredientType2() == target;
    });
    if (candidates.empty()) candidates = ofMachine;
    const auto picked = ContentDraws::WeightedDraw(candidates);
    if (!picked) {
        Engine::Log::Warning("shop gacha " + std::to_string(shopGachaId) + " has no pattern pair for diner level " +
                             std::to_string(dinerLevel));
        return {};
    }
    shopGachaConfigId = picked->ShopGachaConfigId();
    auto first = IngredientItem(GetIngredient(picked->IngredientType1(), picked->IngredientRarity1()),
                                picked->IngredientQuantity1());
    auto second = IngredientItem(GetIngredient(picked->IngredientType2(), picked->IngredientRarity2()),
                                 picked->IngredientQuantity2());
    // The larger pattern goes first: 2 by 2 and 2 by 3 are swapped, as 4 is less than 6. Equal
    // areas keep the row's order.
    if (PatternArea(first.Ingredient) < PatternArea(second.Ingredient)) std::swap(first, second);
    return {first, second};
}

std::shared_ptr<Business::ShopGachaBonus> UserService::GetShopGachaBonus(int shopGachaId) {
    const std::int32_t dinerLevel = UserData()->DinerLevel();
    // Weighted among the rows of this machine whose window includes the diner level; the result is
    // passed on as drawn, so callers have to handle an empty one.
    return ContentDraws::WeightedDraw(AllWhere(ShopGachaBonusList(), [&](const Business::ShopGachaBonus& row) {
        return row.ShopGachaId() == shopGachaId && InLevelWindow(row, dinerLevel);
    }));
}

ContentList<Business::ShopMatchReward> UserService::GetShopMatchRewardList(int shopMatchId) {
    return ShopContent::GetShopMatchRewardList(ShopMatchRewardList(), shopMatchId);
}

// Builds the prizes of a match play in the order of the board's reward rows. As with the pattern
// draw, the id is written only after a successful draw.
std::vector<GachaItemInfo> UserService::GetShopMatchItemList(int shopGachaId, int& shopMatchId) {
    const std::int32_t dinerLevel = UserData()->DinerLevel();
    // The same filter chooses the target type and fills the board, so event ingredients and those
    // above the diner level stay out of both.
    const auto opens = [&](const Business::Ingredient& ingredient) {
        return ingredient.EventId() == 0 && ingredient.UnlockDinerLevel() <= dinerLevel;
    };
    const std::string target = GachaTargetIngredientType(opens);
    Engine::Log::Info("TargetIngredientType = " + target);
    const auto picked = ContentDraws::WeightedDraw(AllWhere(ShopMatchList(), [&](const Business::ShopMatch& row) {
        return row.ShopGachaId() == shopGachaId && InLevelWindow(row, dinerLevel);
    }));
    if (!picked) {
        Engine::Log::Warning("shop gacha " + std::to_string(shopGachaId) + " has no match board for diner level " +
                             std::to_string(dinerLevel));
        return {};
    }
    shopMatchId = picked->ShopMatchId();
    const auto rewards = GetShopMatchRewardList(shopMatchId);
    Engine::Log::Info("shop match id = " + std::to_string(shopMatchId));

    const auto board = MatchBoard(IngredientList(), rewards, target, GetIngredient(target, Business::Rarity::Common), opens);
    std::vector<GachaItemInfo> items;
    for (const auto& reward : rewards) {
        const std::string& type = reward->MatchRewardType();
        // A position means an ingredient prize, taken from the board with quantity 1. If the board
        // is too short the prize is logged and left out, so the result can have fewer entries than
        // the rewards.
        if (const auto position = BoardPosition(type)) {
            if (*position < board.size()) items.push_back(IngredientItem(board[*position], 1));
            else Engine::Log::Warning("shop match " + std::to_string(shopMatchId) + " has no ingredient for " + type);
            continue;
        }
        GachaItemInfo item;
        // A type that is no board position is itself the currency's name.
        item.CurrencyType = type;
        item.CurrencyAmount = 1;
        items.push_back(item);
    }
    return items;
}

void UserService::ResetVideoRetryRecoverTime() {
    UserData()->SetVideoRetryRecoverTime(WholeSetting(GetGeneralConfig("VideoRetryRecoverTime")));
    SaveUserData();
}

void UserService::UpdateShopGachaTimers() {
    // Held for the whole pass, so that two calls of this method cannot count the same second down
    // at once.
    std::lock_guard lock(_gachaLock);
    for (const auto& gacha : UserShopGachaList()) {
        // A full machine does not count down, and a countdown at 0 is a stopped one. Testing this
        // first also keeps the remaining time from going negative.
        if (gacha->Energy() >= gacha->MaxEnergy() || gacha->EnergyRefreshRemainTime() <= 0) continue;
        if (!CountdownSteps::CountsSecond(*gacha, _currentGameTime)) continue;
        gacha->SetEnergyRefreshRemainTime(gacha->EnergyRefreshRemainTime() - 1);
        // Reaching 0 earns one point and starts the next period at once. With 1 left and energy 3,
        // this step gives energy 4 and a full refill time.
        if (gacha->EnergyRefreshRemainTime() == 0) {
            gacha->SetEnergy(SaturatingAdd(gacha->Energy(), 1));
            gacha->SetEnergyRefreshRemainTime(GetShopGachaEnergyRefreshTime(gacha->ShopGachaId()));
            Models::UserShopGachaDao::Save(*gacha);
        } else if (CountdownSteps::IsSaveStep(gacha->EnergyRefreshRemainTime())) {
            // Between points the countdown is saved at selected steps instead of each second,
            // which limits the writes.
            Models::UserShopGachaDao::Save(*gacha);
        }
    }
}

// One point for the period that was running, one more for each whole period after it, up to
// the maximum; a full machine waits with a full period.
void UserService::ResumeShopGachaTimers(float elapsed) {
    for (const auto& gacha : UserShopGachaList()) {
        if (gacha->Energy() >= gacha->MaxEnergy()) continue;
        const std::int64_t left = CountdownSteps::Remaining(gacha->EnergyRefreshRemainTime(), elapsed);
        // The running period has not ended yet, so only the shorter countdown is stored.
        if (left >= 1) {
            gacha->SetEnergyRefreshRemainTime(static_cast<std::int32_t>(left));
        } else {
            const int period = GetShopGachaEnergyRefreshTime(gacha->ShopGachaId());
            // Without a period only the running point comes in, and the countdown stops.
            const std::int64_t energy = static_cast<std::int64_t>(gacha->Energy()) + 1 + (period > 0 ? -left / period : 0);
            // Compared in 64 bits before the cast below, so a long absence is capped at the
            // maximum rather than wrapping round.
            if (energy >= gacha->MaxEnergy()) {
                gacha->SetEnergy(gacha->MaxEnergy());
                gacha->SetEnergyRefreshRemainTime(period > 0 ? period : 0);
            } else {
                gacha->SetEnergy(static_cast<std::int32_t>(energy));
                gacha->SetEnergyRefreshRemainTime(period > 0 ? CountdownSteps::LeftOfPeriod(-left, period) : 0);
            }
        }
        // Saves each machine that was not full, whichever branch updated it.
        Models::UserShopGachaDao::Save(*gacha);
    }
}

}  // namespace ZUV::Services
