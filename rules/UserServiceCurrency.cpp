/*
 * Sets up a new player's record, fills in the values derived from it, and changes the player's
 * currency balances. Earning and spending by name pick a per-currency method, and those methods
 * end in Move, which adds or subtracts under _dataLock and saves the player row at once. Spending
 * does not compare the amount with the balance, so the matching CanSpend method has to be asked
 * first. Event points have their own methods but cannot be reached by name.
 */
#include <mutex>

#include "core/services/SecureRandom.h"
#include "data/business/Vocabularies.h"
#include "data/models/UserDataDao.h"
#include "data/models/UserStatsDao.h"
#include "platform/Log.h"
#include "rules/ProgressionContent.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

// These names are matched exactly, including case. UnlockUserCustomization passes an item's unlock
// type into SpendCurrency, so the unlock types for coin, gem and cash must be spelled the same, or
// the charge would match no branch and do nothing.
constexpr const char* kCoin = "Coin";
constexpr const char* kGem = "Gem";
constexpr const char* kCash = "Cash";
constexpr const char* kMagicPowder = "MagicPowder";

}  // namespace

float UserService::GetGeneralConfig(const std::string& key) {
    return ProgressionContent::GetGeneralConfig(GeneralConfigDict(), key);
}

// Both bounds are read from the configuration on each call, so a changed setting affects the next
// draw but not a count already stored.
int UserService::GetNextShinyRemainCount() {
    return Tavlek::SecureRandom::Range(WholeSetting(GetGeneralConfig("NextShinyRecipeMin")),
                                       WholeSetting(GetGeneralConfig("NextShinyRecipeMax")));
}

// Name and gender stay empty until UpdatePlayer fills them. The level objects, the current NPC and
// the passive gem total are not set here; DeriveUserDataMembers works them out.
std::shared_ptr<Business::UserData> UserService::NewUserData() {
    auto data = std::make_shared<Business::UserData>();
    const auto setting = [this](const char* key) { return WholeSetting(GetGeneralConfig(key)); };
    data->SetName("");
    data->SetGender("");
    data->SetUserCoin(setting("InitialCoin"));
    data->SetUserGem(setting("InitialGem"));
    data->SetUserCash(setting("InitialCash"));
    data->SetUserMagicPowder(setting("InitialMagicPowder"));
    data->SetDinerLevel(1);
    data->SetInventoryLevel(1);
    data->SetShopBuyRefreshRemainTime(setting("ShopBuyRefreshTime"));
    data->SetNpcAppearRemainTime(setting("NpcAppearRefreshTime"));
    data->SetVideoEventRecoverTime(setting("VideoEventRecoverTime"));
    data->SetNextShinyRemainCount(GetNextShinyRemainCount());
    data->SetChefChallengeBubbleShown(true);
    // Creating the row comes last so that it holds the starting values. A setter moved below this
    // line would change only the object in memory until a later save.
    Models::UserDataDao::Create(*data);
    return data;
}

// Turns stored ids and levels into the objects they refer to. A player at diner level 7 gets the
// entries for 7 and 8, and the inventory level is handled the same way. The saturating add keeps a
// level at the integer limit from wrapping to a negative key.
void UserService::DeriveUserDataMembers(Business::UserData& data) {
    data.SetCurrentDinerLevel(DinerLevelDict().Find(data.DinerLevel()));
    data.SetNextDinerLevel(DinerLevelDict().Find(SaturatingAdd(data.DinerLevel(), 1)));
    data.SetCurrentInventoryLevel(InventoryLevelDict().Find(data.InventoryLevel()));
    data.SetNextInventoryLevel(InventoryLevelDict().Find(SaturatingAdd(data.InventoryLevel(), 1)));
    data.SetHasDailyBonus(data.DailyBonusCooldownTime() == 0);
    // The charity girl has nothing left to ask for: her visit ends.
    if (!HasAvailableEvent(data.CurrentNpcId())) {
        data.SetCurrentNpcId(0);
        data.SetNpcAppearRemainTime(WholeSetting(GetGeneralConfig("NpcAppearRefreshTime")));
        // The id and the timer change only in this branch, so the row is written only here.
        Models::UserDataDao::Save(data);
    }
    // Must follow the check above: an ended visit then looks up id 0 instead of the NPC who has
    // just left.
    data.SetCurrentNpc(GetNpc(data.CurrentNpcId()));
    data.SetPassiveGem(GetTotalPassiveGem());
}

void UserService::SaveUserData() { Models::UserDataDao::Save(*UserData()); }

void UserService::SaveUserStats() { Models::UserStatsDao::Save(*UserStats()); }

// Direction is 1 to earn and -1 to spend: a balance of 200 with amount 50 becomes 250 or 150. A
// negative amount is logged and refused with false, so a spend cannot be turned into a gain. Zero
// is accepted and still saves.
bool UserService::Move(CurrencyGetter get, CurrencySetter set, std::int32_t amount, int direction,
                       const char* negativeWarning) {
    // Held over the read, the add and the save, so that two moves cannot overwrite each other's
    // result. SpendMagicPowder already holds this lock when it calls in, so the mutex must be
    // re-entrant.
    std::lock_guard lock(_dataLock);
    if (amount < 0) {
        Engine::Log::Warning(negativeWarning + std::to_string(amount));
        return false;
    }
    Business::UserData& data = *UserData();
    (data.*set)(SaturatingAdd((data.*get)(), static_cast<std::int64_t>(direction) * amount));
    SaveUserData();
    return true;
}

// For Coin this produces EarnCoin and CanSpendCoin, which work on UserCoin and SetUserCoin. The
// Spend methods are written out by hand because magic powder needs extra steps.
#define ZUV_CURRENCY_MOVES(Currency, column, text)                                                          \
    void UserService::Earn##Currency(std::int32_t amount) {                                                 \
        Move(&Business::UserData::column, &Business::UserData::Set##column, amount, 1,                     \
             "earn " text " negative amount: ");                                                           \
    }                                                                                                       \
    bool UserService::CanSpend##Currency(std::int32_t amount) { return UserData()->column() >= amount; }

ZUV_CURRENCY_MOVES(Coin, UserCoin, "coin")
ZUV_CURRENCY_MOVES(Gem, UserGem, "gem")
ZUV_CURRENCY_MOVES(Cash, UserCash, "cash")
ZUV_CURRENCY_MOVES(MagicPowder, UserMagicPowder, "magic powder")
ZUV_CURRENCY_MOVES(EventPoint, UserEventPoint, "event point")
#undef ZUV_CURRENCY_MOVES

void UserService::SpendCoin(std::int32_t amount) {
    Move(&Business::UserData::UserCoin, &Business::UserData::SetUserCoin, amount, -1, "spend coin negative amount: ");
}

void UserService::SpendGem(std::int32_t amount) {
    Move(&Business::UserData::UserGem, &Business::UserData::SetUserGem, amount, -1, "spend gem negative amount: ");
}

void UserService::SpendCash(std::int32_t amount) {
    Move(&Business::UserData::UserCash, &Business::UserData::SetUserCash, amount, -1, "spend cash negative amount: ");
}

void UserService::SpendEventPoint(std::int32_t amount) {
    Move(&Business::UserData::UserEventPoint, &Business::UserData::SetUserEventPoint, amount, -1,
         "spend event point negative amount: ");
}

// Besides lowering the balance, this advances the achievement and the running count of powder
// used, under one lock.
void UserService::SpendMagicPowder(std::int32_t amount) {
    std::lock_guard lock(_dataLock);
    // This runs before Move has refused a negative amount, so it needs its own test.
    if (amount >= 0) UpdateAchievementAmount(Business::AchievementType::SpendMagicPowder, amount);
    if (!Move(&Business::UserData::UserMagicPowder, &Business::UserData::SetUserMagicPowder, amount, -1,
              "spend magic powder negative amount: "))
        return;
    Business::UserStats& stats = *UserStats();
    stats.SetUseMagicPowderCount(SaturatingAdd(stats.UseMagicPowderCount(), amount));
    SaveUserStats();
}

// An empty optional or an unlisted name matches no branch and changes nothing, without a warning.
void UserService::EarnCurrency(const std::optional<std::string>& currencyType, std::int32_t amount) {
    if (currencyType == kCoin) EarnCoin(amount);
    else if (currencyType == kGem) EarnGem(amount);
    else if (currencyType == kCash) EarnCash(amount);
    else if (currencyType == kMagicPowder) EarnMagicPowder(amount);
}

// Goes through the per-currency methods instead of calling Move, so magic powder spent by name
// still reaches its achievement and usage count.
void UserService::SpendCurrency(const std::optional<std::string>& currencyType, std::int32_t amount) {
    if (currencyType == kCoin) SpendCoin(amount);
    else if (currencyType == kGem) SpendGem(amount);
    else if (currencyType == kCash) SpendCash(amount);
    else if (currencyType == kMagicPowder) SpendMagicPowder(amount);
}

// An unknown or empty type answers false, so a caller who asks first is refused, whereas
// SpendCurrency would silently do nothing.
bool UserService::CanSpendCurrency(const std::optional<std::string>& currencyType, std::int32_t amount) {
    if (currencyType == kCoin) return CanSpendCoin(amount);
    if (currencyType == kGem) return CanSpendGem(amount);
    if (currencyType == kCash) return CanSpendCash(amount);
    if (currencyType == kMagicPowder) return CanSpendMagicPowder(amount);
    return false;
}

// PassiveGem is the amount paid per collection and is not cleared; restarting the timer is what
// begins the next round. EarnGem saves before the timer is set, hence the second save.
void UserService::CollectPassiveGem() {
    EarnGem(UserData()->PassiveGem());
    UserData()->SetPassiveGemRemainTime(WholeSetting(GetGeneralConfig("PassiveGemRefreshTime")));
    SaveUserData();
}

void UserService::UpdatePlayer(const std::string& playerName, const std::string& gender) {
    UserData()->SetName(playerName);
    UserData()->SetGender(gender);
    SaveUserData();
}

void UserService::UpdateChefChallengeBubbleShown() {
    UserData()->SetChefChallengeBubbleShown(true);
    SaveUserData();
}

void UserService::UpdateShowRateUsPanel(bool flag) {
    UserData()->SetShowRateUsPanel(flag);
    SaveUserData();
}

}  // namespace ZUV::Services
