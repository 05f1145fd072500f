/*
 * Changes the player's currency, unlocks, ratings, challenges and packs on demand. The methods
 * work on the rows held by the UserService, calling its rules where they cover the step and
 * setting fields directly elsewhere, then save the rows they set through the matching Dao. Most
 * bulk changes are limited to what the current diner level opens, and rows whose content row is
 * missing are skipped there.
 */
#include "devtools/CheatRules.h"

#include <algorithm>

#include "core/services/SecureRandom.h"
#include "data/business/Customization.h"
#include "data/business/DinerLevel.h"
#include "data/business/EventRecipePool.h"
#include "data/business/Ingredient.h"
#include "data/business/Npc.h"
#include "data/business/Recipe.h"
#include "data/business/RecipeRating.h"
#include "data/business/Tool.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserData.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserFBInviteReward.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserRecipe.h"
#include "data/business/UserShopGacha.h"
#include "data/business/UserStarterPack.h"
#include "data/business/UserTool.h"
#include "data/business/Vocabularies.h"
#include "data/models/UserChefChallengeRecipeDao.h"
#include "data/models/UserCustomizationDao.h"
#include "data/models/UserDataDao.h"
#include "data/models/UserIngredientDao.h"
#include "data/models/UserRecipeDao.h"
#include "data/models/UserStarterPackDao.h"
#include "data/models/UserToolDao.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

// The highest rating a recipe reaches.
constexpr std::int32_t kTopRating = 5;
// The level whose forced level-up also dresses the player in the chef's hat.
constexpr std::int32_t kHatLevel = 5;
constexpr std::int32_t kHatCustomizationId = 1701;
// 24 * 3600 + 30 = 86430 seconds, so the countdown passes the one-day mark after half a minute.
constexpr std::int32_t kEventPackTimeLeft = 86430;
constexpr std::int32_t kDailyBonusCooldown = 10;
constexpr std::int32_t kLastStarterPackConfig = 4;

// A row without its recipe counts as not open, so callers may use Recipe() freely once this
// returned true.
bool OpenAtLevel(const Business::UserRecipe& row, std::int32_t level) {
    return row.Recipe() && row.Recipe()->UnlockDinerLevel() <= level;
}

}  // namespace

void CheatRules::SaveUserData() { Models::UserDataDao::Save(*service_.UserData()); }

void CheatRules::ResetCurrency() {
    Business::UserData& data = *service_.UserData();
    data.SetUserCoin(0);
    data.SetUserGem(0);
    data.SetUserCash(0);
    data.SetUserMagicPowder(0);
    SaveUserData();
}

bool CheatRules::CompleteEventQuest() {
    const int eventId = service_.UserData()->ServerEventId();
    // A recipe belongs to the event either through its own event id or through a pool row that
    // pairs it with the event.
    const auto inEvent = [&](const Business::UserRecipe& row) {
        const int recipeId = row.RecipeId();
        return (row.Recipe() && row.Recipe()->EventId() == eventId) ||
               std::ranges::any_of(service_.EventRecipePoolList(), [&](const auto& pool) {
                   return pool->RecipeId() == recipeId && pool->EventId() == eventId;
               });
    };
    const auto recipe = FirstWhere(service_.UserRecipeDict().Values(),
                                   [&](const auto& row) { return row.IsUnlocked() && inEvent(row); });
    if (!recipe) return false;
    // The one recipe found fills each unfinished slot; slots already completed keep theirs.
    for (const auto& slot : service_.UserEventChallengeRecipeList())
        if (slot->EventChallengeRecipe() && !slot->Completed())
            service_.AssignEventChallengeRecipe(*slot, *recipe, false);
    service_.UpdateHasCompletedEventQuest();
    return true;
}

void CheatRules::EventPackTime() {
    if (!service_.CanShowEventPack()) return;
    service_.UserData()->SetEventPackRemainTime(kEventPackTimeLeft);
    SaveUserData();
}

void CheatRules::CallNpc(const std::shared_ptr<Business::Npc>& npc) {
    Business::UserData& data = *service_.UserData();
    // Id and object are set together so they agree; id 0 stands for no visitor.
    data.SetCurrentNpcId(npc ? npc->NpcId() : 0);
    data.SetCurrentNpc(npc);
    data.SetNpcAppearRemainTime(0);
    SaveUserData();
}

void CheatRules::AddIngredient() {
    const std::int32_t level = service_.UserData()->DinerLevel();
    for (const auto& row : service_.UserIngredientList()) {
        if (!row->Ingredient() || row->Ingredient()->UnlockDinerLevel() > level) continue;
        // The sum stops at the type's limit instead of overflowing into a negative quantity.
        row->SetQuantity(SaturatingAdd(row->Quantity(), 1));
        Models::UserIngredientDao::Save(*row);
    }
}

void CheatRules::ResetFood() {
    // Unlike AddIngredient this takes each row, including ingredients above the diner level.
    for (const auto& row : service_.UserIngredientList()) {
        row->SetQuantity(0);
        Models::UserIngredientDao::Save(*row);
    }
}

void CheatRules::AllRecipeRatingUp() {
    const std::int32_t level = service_.UserData()->DinerLevel();
    for (const auto& row : service_.UserRecipeDict().Values()) {
        // A locked recipe at rating 0 ends up unlocked at rating 1, one at 4 goes to 5, and one at
        // 5 keeps its rating.
        if (!OpenAtLevel(*row, level)) continue;
        if (!row->IsUnlocked()) {
            row->SetShowHint(true);
            row->SetIsUnlocked(true);
        }
        if (row->Rating() >= kTopRating) continue;
        SetRating(*row, row->Rating() + 1);
    }
    // Runs once after the loop, so the achievements are set up from the final ratings.
    service_.InitUserAchievement();
}

void CheatRules::SetRating(Business::UserRecipe& row, std::int32_t rating) {
    row.SetRating(rating);
    // FV is set to what the new rating requires, or 0 when that rating has no row. Both rating
    // rows are replaced along with it, so the rating, its progress and its neighbours stay
    // consistent in the saved row.
    const auto current = service_.GetRecipeRating(rating);
    row.SetFV(current ? current->RequireFV() : 0);
    row.SetCurrentRecipeRating(current);
    row.SetNextRecipeRating(service_.GetRecipeRating(rating + 1));
    Models::UserRecipeDao::Save(row);
}

void CheatRules::UnlockAllTool() {
    const std::int32_t level = service_.UserData()->DinerLevel();
    for (const auto& row : service_.UserToolDict().Values()) {
        if (row->IsUnlocked() || !row->Tool() || row->Tool()->UnlockDinerLevel() > level) continue;
        service_.UnlockUserTool(*row, true);
        // Cleared after the unlock call, so the row is stored without the new mark whatever that
        // call did to it.
        row->SetIsNew(false);
        Models::UserToolDao::Save(*row);
    }
}

void CheatRules::UnlockAllCustomization() {
    const std::int32_t level = service_.UserData()->DinerLevel();
    for (const auto& row : service_.UserCustomizationDict().Values()) {
        // The item is checked for null before its unlock level is read, since a player row can
        // lack its content row.
        const auto& item = row->Customization();
        if (row->IsUnlocked() || !item || item->UnlockDinerLevel() > level) continue;
        service_.UnlockUserCustomization(*row, true);
        row->SetIsNew(false);
        Models::UserCustomizationDao::Save(*row);
    }
}

void CheatRules::DailyBonus() {
    service_.UserData()->SetDailyBonusCooldownTime(kDailyBonusCooldown);
    SaveUserData();
}

bool CheatRules::ForceNextDinerLevel() {
    Business::UserData& data = *service_.UserData();
    // Checked before anything changes, so a false result leaves the player untouched.
    if (!data.NextDinerLevel()) return false;
    service_.DinerLevelUp();
    // Must follow DinerLevelUp, so that the board stays hidden even if the level-up asked for it.
    data.SetShowDinerLevelUp(false);
    SaveUserData();
    for (const auto& gacha : service_.UserShopGachaList()) service_.ResetShopGachaEnergy(*gacha);
    // Read after the level-up, so the limits below apply to the new level. Reaching 4 unlocks
    // recipes only, reaching 5 also gives the hat, and reaching 6 returns here.
    const std::int32_t level = data.DinerLevel();
    if (level > kHatLevel) return true;
    for (const auto& row : service_.UserRecipeDict().Values()) {
        // Recipes tied to an event stay locked, as they are not earned by level.
        if (!OpenAtLevel(*row, level) || row->IsUnlocked() || row->Recipe()->EventId() != 0) continue;
        row->SetShowHint(true);
        row->SetIsUnlocked(true);
        // A recipe that already has a rating keeps it; only an unrated one is raised to 1.
        if (row->Rating() <= 0) SetRating(*row, 1);
    }
    if (level != kHatLevel) return true;
    // A missing hat row is no failure: the level-up has already happened, so the result is still
    // true.
    if (const auto hat = service_.UserCustomizationDict().Find(kHatCustomizationId)) {
        service_.UnlockUserCustomization(*hat, true);
        service_.AssignUserCustomization(*hat);
    }
    return true;
}

void CheatRules::ShowDinerLevelUp() {
    service_.UserData()->SetShowDinerLevelUp(true);
    SaveUserData();
}

bool CheatRules::CompleteChefChallenge() {
    const std::int32_t level = service_.UserData()->DinerLevel();
    const auto candidates =
        AllWhere(service_.RecipeDict().Values(),
                 [&](const auto& recipe) { return recipe.UnlockDinerLevel() <= level; });
    // Without this check the draw below would leave no recipe chosen, and the slot would read its
    // id through a null pointer.
    if (candidates.empty()) return false;
    for (const auto& slot : service_.UserChefChallengeRecipeList()) {
        if (!slot->ChefChallengeRecipe()) continue;
        std::shared_ptr<Business::Recipe> chosen;
        // Each candidate draws a random key and the lowest wins: keys 0.7, 0.2 and 0.5 pick the
        // second recipe. Slots draw independently, so two of them may get the same recipe.
        float lowest = 2;
        for (const auto& recipe : candidates) {
            const float key = Tavlek::SecureRandom::value();
            if (key < lowest) {
                lowest = key;
                chosen = recipe;
            }
        }
        slot->SetRecipeId(chosen->RecipeId());
        slot->SetRecipe(chosen);
        slot->SetCompleted(true);
        Models::UserChefChallengeRecipeDao::Save(*slot);
    }
    return true;
}

void CheatRules::SkipStarterPack() {
    service_.TimeoutUserStarterPack(true);
    // Read after the timeout, so the action type tested is the one the timeout left behind.
    const auto& pack = service_.UserStarterPack();
    if (pack && pack->ActionType() == Business::StarterPackActionType::Cooldown) service_.UpdateServerEvent();
}

void CheatRules::SkipAllStarterPack() {
    if (const auto& pack = service_.UserStarterPack()) {
        // The pack is put into a purchased cooldown with no time left, and saved before the server
        // event update below, which runs even when the player has no pack.
        pack->SetStoreProduct(nullptr);
        pack->SetStarterPackConfigId(kLastStarterPackConfig);
        pack->SetActionRemainTime(0);
        pack->SetActionType(std::string(Business::StarterPackActionType::Cooldown));
        pack->SetPurchased(true);
        Models::UserStarterPackDao::Save(*pack);
    }
    service_.UpdateServerEvent();
}

void CheatRules::AddFBInviteCount(int count) {
    const auto& tiers = service_.UserFBInviteRewardDict().Values();
    // Counted before the calls below can change any state. With two tiers already past state 0 and
    // a count of 3, the accept count is updated with 3 and the tiers are checked against 5.
    const auto reached = std::count_if(tiers.begin(), tiers.end(), [](const auto& row) { return row->InviteState() != 0; });
    service_.UpdateFBInviteAcceptCount(count);
    service_.CheckUpdateFBInviteReward(static_cast<int>(reached) + count);
}

}  // namespace ZUV::Services
