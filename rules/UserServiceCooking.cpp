/*
 * Carries a cook spot from the start of cooking to the finished dishes and their rewards.
 * StartUserCookSpot spends the ingredients and sets the countdown, the clock or RushUserCookSpot
 * marks the spot Complete, and CollectUserCookSpot draws the dishes and empties the spot. A dish
 * comes first from recipes the player has yet to unlock and otherwise from a pool in which a
 * recipe can be drawn a limited number of times before the pool is refilled. The later methods
 * work out the coins for serving a recipe. Starting, rushing and collecting share _cookLock with
 * the clock.
 */
#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/services/SecureRandom.h"
#include "data/business/AchievementKinds.h"
#include "data/business/Vocabularies.h"
#include "data/models/UserCookSpotDao.h"
#include "data/models/UserRecipeDao.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "rules/ContentDraws.h"
#include "rules/KitchenContent.h"
#include "rules/Saturating.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using Business::CookSpotActionType;
using Business::MagicPowderEffectType;

namespace {

// The event of the pair's first event ingredient; 0 for a pair of ordinary ingredients.
int IngredientEventId(const Business::Ingredient& ingredient1, const Business::Ingredient& ingredient2) {
    // The first ingredient wins: events 3 and 7 give 3, while 0 and 7 give 7.
    if (ingredient1.EventId() >= 1) return ingredient1.EventId();
    return ingredient2.EventId() >= 1 ? ingredient2.EventId() : 0;
}

// Also false when no effect was drawn for the dish, so callers need no null check of their own.
bool HasEffect(const GachaRecipeData& dish, const std::string& effectType) {
    return dish.MagicPowderEffect && dish.MagicPowderEffect->EffectType() == effectType;
}

// A missing rating counts as a threshold of 0, so progress is then measured from the start.
std::int32_t RequireFV(const std::shared_ptr<Business::RecipeRating>& rating) {
    return rating ? rating->RequireFV() : 0;
}

}  // namespace

// Links the stored rows to their content objects, since a row itself holds only ids. A tool id of
// 0 means no tool.
void UserService::OnLoaded(ContentList<Business::UserCookSpot>& rows) {
    for (const auto& row : rows) {
        row->SetCookSpot(GetCookSpot(row->Spot()));
        row->SetTool(row->ToolId() > 0 ? GetTool(row->ToolId()) : nullptr);
    }
}

std::shared_ptr<Business::CookSpot> UserService::GetCookSpot(int spot) {
    return KitchenContent::GetCookSpot(CookSpotList(), spot);
}

std::shared_ptr<Business::UserCookSpot> UserService::GetUserCookSpot(int spot) {
    return FirstWhere(UserCookSpotList(), [&](const Business::UserCookSpot& row) { return row.Spot() == spot; });
}

void UserService::InitUserCookSpot() {
    // Called for its side effect: it loads the list, which the push_back below needs to exist.
    UserCookSpotList();
    for (const auto& cookSpot : CookSpotList()) {
        const auto userCookSpot = GetUserCookSpot(cookSpot->Spot());
        if (!userCookSpot) {
            auto row = std::make_shared<Business::UserCookSpot>();
            row->SetSpot(cookSpot->Spot());
            row->SetActionType(CookSpotActionType::Idle);
            Models::UserCookSpotDao::Create(*row);
            row->SetCookSpot(cookSpot);
            _UserCookSpotList->push_back(row);
            continue;
        }
        // Cooking whose time ran out without the state being changed is finished here, before the
        // content check below looks at the spot.
        if (userCookSpot->ToolId() > 0 && userCookSpot->ActionType() == CookSpotActionType::Cook &&
            userCookSpot->RemainTime() <= 0) {
            userCookSpot->SetActionType(CookSpotActionType::Complete);
            userCookSpot->SetRemainTime(0);
            Models::UserCookSpotDao::Save(*userCookSpot);
        }
        const bool busy = userCookSpot->ActionType() == CookSpotActionType::Cook ||
                          userCookSpot->ActionType() == CookSpotActionType::Complete;
        // Only occupied spots are checked; one whose pair can no longer give a dish is emptied.
        if (busy && !StillCooks(*userCookSpot)) ResetUserCookSpot(*userCookSpot);
    }
}

// False when the content no longer cooks the spot's pair with its tool at the diner level. Event
// pairs and pairs without a group are kept as they are; so is a pair whose ingredient the
// content no longer has.
bool UserService::StillCooks(const Business::UserCookSpot& userCookSpot) {
    const auto ingredient1 = GetIngredient(userCookSpot.Ingredient1Id());
    const auto ingredient2 = GetIngredient(userCookSpot.Ingredient2Id());
    if (!ingredient1 || !ingredient2 || ingredient1->EventId() > 0 || ingredient2->EventId() > 0) return true;
    const int group = GetIngredientGroup(*ingredient1, *ingredient2);
    if (group == 0) return true;
    const auto& tool = userCookSpot.Tool();
    // Asks the content, not the player's draw counts, so a pool that is merely used up does not
    // empty the spot. Only event id 0 is allowed because event pairs have already returned.
    return tool && HasRecipeInPool({tool->ToolType(), group, {0}});
}

// Clears the tool object together with its id, so that the two can't disagree, and saves once at
// the end. The rush price and update time keep their old values until the next start overwrites
// them.
void UserService::ResetUserCookSpot(Business::UserCookSpot& userCookSpot) {
    userCookSpot.SetTool(nullptr);
    userCookSpot.SetToolId(0);
    userCookSpot.SetIngredient1Id(0);
    userCookSpot.SetIngredient2Id(0);
    userCookSpot.SetWithMagicPowder(false);
    userCookSpot.SetRemainTime(0);
    userCookSpot.SetActionType(CookSpotActionType::Idle);
    Models::UserCookSpotDao::Save(userCookSpot);
}

void UserService::StartUserCookSpot(Business::UserCookSpot& userCookSpot, const Business::UserToolSpot& userToolSpot,
                                    const Business::Ingredient& ingredient1, const Business::Ingredient& ingredient2,
                                    bool withMagicPowder, bool spendMagicPowder) {
    std::lock_guard lock(_cookLock);
    const auto userTool = GetUserTool(userToolSpot.ToolId());
    // Checked before anything is spent or set, so a missing tool leaves both the stock and the
    // spot as they were.
    if (!userTool) {
        Engine::Log::Warning("tool not found, id: " + std::to_string(userToolSpot.ToolId()));
        return;
    }
    userCookSpot.SetWithMagicPowder(withMagicPowder);
    // Using powder and paying for it are separate choices, so a caller can start a spot with
    // powder that costs the player nothing.
    if (withMagicPowder && spendMagicPowder) SpendMagicPowder(1);
    userCookSpot.SetIngredient1Id(ingredient1.IngredientId());
    userCookSpot.SetIngredient2Id(ingredient2.IngredientId());
    SpendIngredient(ingredient1.IngredientId(), 1);
    SpendIngredient(ingredient2.IngredientId(), 1);
    Engine::Log::Info(Engine::Format("Start cook spot: ingredient id {0} and {1}, tool id {2}",
                                     ingredient1.IngredientId(), ingredient2.IngredientId(), userToolSpot.ToolId()));
    const int cookTime = GetUserToolGachaTime(*userTool);
    // Gives the countdown the present game time as its starting mark instead of the one left from
    // the spot's previous use.
    userCookSpot.SetLastUpdateTime(_currentGameTime);
    userCookSpot.SetRushGem(GetRushGem(cookTime));
    userCookSpot.SetRemainTime(cookTime);
    userCookSpot.SetToolId(userToolSpot.ToolId());
    userCookSpot.SetTool(userToolSpot.Tool());
    Engine::Log::Info(Engine::Format("ingredient 1 fv: {0}, ingredient 2 fv: {1}", ingredient1.GachaFVGain(),
                                     ingredient2.GachaFVGain()));
    // From this state on the clock counts the spot down; the lock keeps it from seeing the spot
    // before the tool and time are in place.
    userCookSpot.SetActionType(CookSpotActionType::Cook);
    Models::UserCookSpotDao::Save(userCookSpot);
    TrackStats(StatsType::Cook, std::to_string(userCookSpot.ToolId()), "", "");
}

// Scales the tool's time by the player's skill, rounds it, and halves it only afterwards. Rounding
// sends 44.5 to 44 and 45.5 to 46; with the half-time buff a rounded 45 becomes 22, because
// integer division drops the rest. Without a tool the time is 0, and a result of 0 or less is
// logged but still returned.
int UserService::GetUserToolGachaTime(const Business::UserTool& userTool) {
    const auto& tool = userTool.Tool();
    const float multiplier = tool ? GetPlayerSkillGachaTimeMultiplier(tool->ToolType()) : 1.0f;
    const float scaled = multiplier * static_cast<float>(tool ? tool->GachaTime() : 0);
    // The default rounding mode sends halves to the even neighbour.
    int cookTime = WholeSetting(std::nearbyint(scaled));
    const auto halfCookTime = GetUserBuff(Business::BuffId::HalfCookTime);
    if (halfCookTime && halfCookTime->RemainTime() >= 1) cookTime /= 2;
    if (cookTime <= 0) Engine::Log::Warning("cook time <= 0");
    return cookTime;
}

int UserService::GetRushGem(int remainTime) { return KitchenContent::GetRushGem(RushGemConfigList(), remainTime); }

// Brings the spot to the same state as a countdown that ran out. It takes no gems itself, so the
// price is the caller's business.
void UserService::RushUserCookSpot(Business::UserCookSpot& userCookSpot) {
    std::lock_guard lock(_cookLock);
    userCookSpot.SetRemainTime(0);
    userCookSpot.SetActionType(CookSpotActionType::Complete);
    Models::UserCookSpotDao::Save(userCookSpot);
}

int UserService::GetDishCount(const Business::Tool& tool, int ingredientRarity) {
    return KitchenContent::GetDishCount(ToolConfigList(), tool, ingredientRarity);
}

std::vector<GachaRecipeData> UserService::CollectUserCookSpot(Business::UserCookSpot& userCookSpot) {
    std::lock_guard lock(_cookLock);
    const auto userTool = GetUserTool(userCookSpot.ToolId());
    const auto tool = userTool ? userTool->Tool() : nullptr;
    const auto ingredient1 = GetIngredient(userCookSpot.Ingredient1Id());
    const auto ingredient2 = GetIngredient(userCookSpot.Ingredient2Id());
    std::vector<GachaRecipeData> dishes;
    if (tool && ingredient1 && ingredient2) {
        // Only the first ingredient's rarity decides the number of dishes, so the order of the
        // pair matters here.
        const int dishCount = GetDishCount(*tool, ingredient1->Rarity());
        for (int i = 0; i < dishCount; ++i) {
            // A draw that gives nothing is skipped, so the result can hold fewer dishes than
            // dishCount.
            if (auto dish = CollectDish(userCookSpot, *tool, *ingredient1, *ingredient2)) dishes.push_back(*dish);
        }
    } else {
        Engine::Log::Warning("cook spot " + std::to_string(userCookSpot.Spot()) + " holds nothing to collect");
    }
    // Emptied only after the draws, because CollectDish still reads the tool id and the powder
    // flag from the spot. It is emptied in the warning case too, which frees the spot for new use.
    ResetUserCookSpot(userCookSpot);
    // Comes after the reset, so the drawn dishes and the emptied spot are committed together.
    // _dbLock is taken here while _cookLock is held; code that needs both must keep that order.
    CommitUnitOfWork();
    if (std::ranges::any_of(dishes, [](const auto& dish) { return dish.UserChefChallengeRecipe != nullptr; }))
        UpdateNeedFacebookSave(true);
    if (std::ranges::any_of(dishes, [](const auto& dish) { return dish.UserEventChallengeRecipe != nullptr; }))
        UpdateHasCompletedEventQuest();
    return dishes;
}

// Nothing when no recipe is left to draw: the dish is lost, the others stand.
std::optional<GachaRecipeData> UserService::CollectDish(const Business::UserCookSpot& userCookSpot,
                                                        const Business::Tool& tool,
                                                        const Business::Ingredient& ingredient1,
                                                        const Business::Ingredient& ingredient2) {
    const std::string& toolType = tool.ToolType();
    const int group = GetIngredientGroup(ingredient1, ingredient2);
    const int eventId = IngredientEventId(ingredient1, ingredient2);
    // The pool is refilled, if used up, before the draw, so the draw finds recipes again. An event
    // pair refills and draws only from its own event.
    if (eventId >= 1) CheckResetRecipePoolGachaCountByEventId(toolType, group, eventId);
    else CheckResetRecipePoolGachaCount(toolType, group);
    // Unlocking new recipes goes first, and the pool is asked only when this gives nothing. The
    // call ignores draw counts, but the counts below go up for its recipe as well.
    auto recipe = DrawFirstUnlockRecipe(group);
    if (!recipe) {
        recipe = DrawRecipe(eventId >= 1 ? RecipePool{toolType, group, {eventId}}
                                         : NonEventRecipePool(toolType, group));
    }
    if (!recipe) {
        Engine::Log::Warning(Engine::Format(
            "no recipe found with ingredient group {0} rarity {1} tool {2} diner level {3} with available "
            "RecipePoolGachaCount",
            group, 1, tool.ToolId(), UserData()->DinerLevel()));
        return std::nullopt;
    }
    // The first count is the recipe's running total; the second is the one that limits draws and
    // returns to 0 when the pool is refilled.
    recipe->SetGachaCount(SaturatingAdd(recipe->GachaCount(), 1));
    recipe->SetRecipePoolGachaCount(SaturatingAdd(recipe->RecipePoolGachaCount(), 1));
    Models::UserRecipeDao::Save(*recipe);

    GachaRecipeData dish;
    dish.UserRecipe = recipe;
    // Drawn anew for each dish, so the dishes of one spot can have different effects.
    if (userCookSpot.WithMagicPowder()) dish.MagicPowderEffect = GetRandomMagicPowderEffect();
    const bool shinyByEffect = HasEffect(dish, MagicPowderEffectType::ShinyDish);
    TrackStats(StatsType::CookResult, std::to_string(recipe->RecipeId()), "", "");
    // Must precede the progress step, which reads the ratings that unlocking sets up. A new dish
    // thus earns FV on top of its first rating.
    if (!recipe->IsUnlocked()) UnlockDishRecipe(dish);
    EarnDishProgress(dish, ingredient1, ingredient2);
    if (HasEffect(dish, MagicPowderEffectType::RefundIngredient)) RefundDishIngredient(dish, ingredient1, ingredient2);
    // Decides whether the dish is shiny, so it has to run before the challenge slots below, which
    // are given that result.
    CountShinyDish(dish, shinyByEffect);
    UpdateAchievementAmount(Business::AchievementType::CookDish, 1);
    // A dish fills one slot at most, the chef challenge's first.
    dish.UserChefChallengeRecipe =
        CheckAssignChefChallengeRecipe(*recipe, dish.IsNew, dish.IsShiny, userCookSpot.WithMagicPowder());
    if (!dish.UserChefChallengeRecipe)
        dish.UserEventChallengeRecipe =
            CheckAssignEventChallengeRecipe(*recipe, dish.IsShiny, userCookSpot.WithMagicPowder());
    if (dish.UserEventChallengeRecipe) UpdateAchievementAmount(Business::AchievementType::CookEventDish, 1);
    // Counted after the assignment above, so a slot that this dish completes is included.
    dish.ChefChallengeRecipeProgress = static_cast<int>(std::ranges::count_if(
        UserChefChallengeRecipeList(), [](const auto& slot) { return slot->Completed(); }));
    Engine::Log::Info("Collect cook spot " + std::to_string(userCookSpot.Spot()) + ": recipe id " +
                      std::to_string(recipe->RecipeId()) + " -  fv from " + std::to_string(dish.FromFV) + " to " +
                      std::to_string(dish.ToFV) + ", tool id " + std::to_string(userCookSpot.ToolId()));
    // Can differ for a first unlock, which is picked by ingredient group without looking at the
    // tool. The dish is kept and the difference only logged.
    if (recipe->Recipe()->ToolType() != toolType)
        Engine::Log::Warning("Collected recipe wrong tool type comparing with cook spot tool type!!");
    UpdateEventDishAchievements(dish);
    AddLevelDishCount();
    return dish;
}

// Gives new players a run of fresh recipes until the configured number is unlocked: with a setting
// of 5, a player with 4 still gets one this way and a player with 5 does not. Only ordinary
// recipes within the diner level qualify. A null result sends CollectDish on to the pool.
std::shared_ptr<Business::UserRecipe> UserService::DrawFirstUnlockRecipe(int ingredientGroup) {
    const auto& recipes = UserRecipeDict().Values();
    const auto unlocked = std::ranges::count_if(recipes, [](const auto& row) { return row->IsUnlocked(); });
    const std::int32_t limit = WholeSetting(GetGeneralConfig("InitUniqueRecipeCount"));
    if (unlocked >= limit) return nullptr;
    Engine::Log::Info("unique recipe count: " + std::to_string(unlocked) + "/" + std::to_string(limit));
    const std::int32_t dinerLevel = UserData()->DinerLevel();
    return ContentDraws::RandomChoice(AllWhere(recipes, [&](const Business::UserRecipe& row) {
        const auto& recipe = row.Recipe();
        return !row.IsUnlocked() && recipe && recipe->IngredientGroup() == ingredientGroup &&
               recipe->UnlockDinerLevel() <= dinerLevel && recipe->EventId() == 0;
    }));
}

std::shared_ptr<Business::UserRecipe> UserService::DrawRecipe(const RecipePool& pool) {
    const std::int32_t limit = RecipePoolMaxGachaCount();
    return ContentDraws::RandomChoice(AllWhere(UserRecipeDict().Values(), [&](const Business::UserRecipe& row) {
        return CanDrawRecipe(row, pool, limit);
    }));
}

// Moves the recipe from locked to rating 1 and then has UpdateRecipeRating follow the new rating.
// The achievement is counted only for tool types that have a first-dish kind.
void UserService::UnlockDishRecipe(GachaRecipeData& dish) {
    Business::UserRecipe& recipe = *dish.UserRecipe;
    dish.IsNew = true;
    recipe.SetShowHint(true);
    recipe.SetIsUnlocked(true);
    recipe.SetRating(1);
    Models::UserRecipeDao::Save(recipe);
    UpdateRecipeRating(recipe);
    if (const auto firstDish = Business::AchievementKinds::NewDish(recipe.Recipe()->ToolType()))
        UpdateAchievementAmount(*firstDish, 1);
}

// Below the top rating the dish earns FV; at the top it counts a gem step.
void UserService::EarnDishProgress(GachaRecipeData& dish, const Business::Ingredient& ingredient1,
                                   const Business::Ingredient& ingredient2) {
    Business::UserRecipe& recipe = *dish.UserRecipe;
    const Business::Recipe& content = *recipe.Recipe();
    // No next rating means the recipe is at the top, where FV would lead nowhere.
    if (!recipe.NextRecipeRating()) {
        EarnDishGemStep(dish);
        return;
    }
    // The bonuses are added to each other, not multiplied: 0.1 for the tool, 0.05 for an event
    // recipe and 0.5 from powder make 0.65.
    float buff = GetPlayerSkillToolFVBuff(content.ToolType());
    if (content.EventId() >= 1) buff += GetPlayerSkillEventFVBuff();
    if (HasEffect(dish, MagicPowderEffectType::FVBuff)) {
        Engine::Log::Info(Engine::Format("magic powder fv buff: {0}", dish.MagicPowderEffect->Amount()));
        buff += dish.MagicPowderEffect->Amount();
    }
    std::int32_t gain = SaturatingAdd(ingredient1.GachaFVGain(), ingredient2.GachaFVGain());
    // A positive buff adds at least 1. A gain of 20 with a buff of 0.25 becomes 25; a gain of 2
    // with 0.1 would add only 0.2, so the minimum lifts it to 3.
    if (buff > 0) gain = SaturatingAdd(gain, std::max(1, WholeSetting(buff * static_cast<float>(gain))));
    EarnDishFV(dish, gain);
}

// Records the progress bar before and after the gain. The recipe must still have a next rating,
// which EarnDishProgress has checked. With 130 FV, a current threshold of 100 and a next one of
// 200, the bar starts at 30 of 100.
void UserService::EarnDishFV(GachaRecipeData& dish, std::int32_t gain) {
    Business::UserRecipe& recipe = *dish.UserRecipe;
    const std::int32_t fromRequire = RequireFV(recipe.CurrentRecipeRating());
    dish.FromFV = recipe.FV();
    dish.FromRating = recipe.Rating();
    dish.FromNumerator = recipe.FV() - fromRequire;
    dish.FromDenominator = recipe.NextRecipeRating()->RequireFV() - fromRequire;
    // Changes FV and possibly the rating, so the starting values are read above it and the
    // thresholds are looked up again below.
    EarnFV(recipe, gain);
    dish.ToFV = recipe.FV();
    dish.ToRating = recipe.Rating();
    const std::int32_t toRequire = RequireFV(recipe.CurrentRecipeRating());
    // When the gain reached the top there is no next threshold, so the last step's width is used
    // for both numbers: thresholds of 300 and 500 give 200 of 200.
    if (const auto& next = recipe.NextRecipeRating()) {
        dish.ToNumerator = recipe.FV() - toRequire;
        dish.ToDenominator = next->RequireFV() - toRequire;
    } else {
        // The top rating was reached: a full bar.
        dish.ToNumerator = dish.ToDenominator =
            toRequire - RequireFV(GetRecipeRating(SaturatingAdd(recipe.Rating(), -1)));
    }
}

// Fills the same bar fields as the FV path, but with gem steps against the required number; the
// rating is reported as unchanged. The starting step is read before EarnGemStep changes it.
void UserService::EarnDishGemStep(GachaRecipeData& dish) {
    Business::UserRecipe& recipe = *dish.UserRecipe;
    const std::int32_t required = recipe.Recipe()->RequireGemStep();
    dish.EarnGemStep = true;
    dish.FromRating = dish.ToRating = recipe.Rating();
    dish.FromNumerator = recipe.GemStep();
    dish.FromDenominator = required;
    EarnGemStep(recipe, 1);
    dish.ToNumerator = recipe.GemStep();
    dish.ToDenominator = required;
}

// Half the draws give back the first ingredient's kind, half the second's, in rarity 1.
void UserService::RefundDishIngredient(GachaRecipeData& dish, const Business::Ingredient& ingredient1,
                                       const Business::Ingredient& ingredient2) {
    const bool first = Tavlek::SecureRandom::value() >= 0.5f;
    const auto refund = GetIngredient(first ? ingredient1.IngredientType() : ingredient2.IngredientType(),
                                      Business::Rarity::Common);
    // If the content has no common ingredient of that type, the dish simply carries no refund.
    if (!refund) return;
    dish.RefundIngredientId = refund->IngredientId();
    EarnIngredient(refund->IngredientId(), 1);
}

// The player data row is saved by the game clock's next step.
void UserService::CountShinyDish(GachaRecipeData& dish, bool shinyByEffect) {
    Business::UserData& data = *UserData();
    // A shiny dish from powder leaves the countdown alone: it neither takes a step nor restarts
    // it. Otherwise a countdown of 3 goes to 2 and the dish is ordinary, while 1 goes to 0, makes
    // the dish shiny and starts a new countdown.
    if (!shinyByEffect) data.SetNextShinyRemainCount(SaturatingAdd(data.NextShinyRemainCount(), -1));
    // A countdown that starts at or below 0 (content whose minimum is 0) would otherwise never end.
    dish.IsShiny = shinyByEffect || data.NextShinyRemainCount() <= 0 || CheatForceShiny();
    Business::UserStats& stats = *UserStats();
    if (dish.IsShiny) {
        if (!shinyByEffect) data.SetNextShinyRemainCount(GetNextShinyRemainCount());
        dish.UserRecipe->SetShinyDiscovered(true);
        Models::UserRecipeDao::Save(*dish.UserRecipe);
        stats.SetShinyCookCount(SaturatingAdd(stats.ShinyCookCount(), 1));
    }
    stats.SetCookCount(SaturatingAdd(stats.CookCount(), 1));
    SaveUserStats();
    if (dish.IsShiny) UpdateAchievementAmount(Business::AchievementType::ShinyDish, 1);
}

// Ordinary recipes carry event id 0. During a server event its recipes join the same pool, so
// ordinary ingredients can give event dishes too.
UserService::RecipePool UserService::NonEventRecipePool(const std::string& toolType, int ingredientGroup) {
    if (HasServerEvent()) return {toolType, ingredientGroup, {0, UserData()->ServerEventId()}};
    return {toolType, ingredientGroup, {0}};
}

// A user recipe whose content is missing arrives here as null and belongs to no pool.
bool UserService::InRecipePool(const std::shared_ptr<Business::Recipe>& recipe, const RecipePool& pool) {
    return recipe && recipe->IngredientGroup() == pool.ingredientGroup &&
           recipe->UnlockDinerLevel() <= UserData()->DinerLevel() && recipe->ToolType() == pool.toolType &&
           std::ranges::find(pool.eventIds, recipe->EventId()) != pool.eventIds.end();
}

// Searches the content's recipes rather than the player's, so draw counts play no part.
bool UserService::HasRecipeInPool(const RecipePool& pool) {
    return std::ranges::any_of(RecipeDict().Values(), [&](const auto& recipe) { return InRecipePool(recipe, pool); });
}

// The limit itself is excluded: with a limit of 3, a recipe drawn twice can come again and one
// drawn three times can't.
bool UserService::CanDrawRecipe(const Business::UserRecipe& userRecipe, const RecipePool& pool, std::int32_t limit) {
    return userRecipe.RecipePoolGachaCount() < limit && InRecipePool(userRecipe.Recipe(), pool);
}

// Without a diner level the limit is 0, so no recipe passes CanDrawRecipe.
std::int32_t UserService::RecipePoolMaxGachaCount() {
    const auto& level = UserData()->CurrentDinerLevel();
    return level ? level->RecipePoolMaxGachaCount() : 0;
}

void UserService::ResetRecipePool(const RecipePool& pool) {
    const std::int32_t limit = RecipePoolMaxGachaCount();
    const auto& recipes = UserRecipeDict().Values();
    // The pool is refilled only when it is fully used up. With a limit of 2, counts of 2, 2 and 1
    // stay as they are, while 2, 2 and 2 all return to 0. This makes the recipes take turns.
    if (std::ranges::any_of(recipes, [&](const auto& row) { return CanDrawRecipe(*row, pool, limit); })) return;
    for (const auto& row : recipes) {
        if (!InRecipePool(row->Recipe(), pool)) continue;
        row->SetRecipePoolGachaCount(0);
        Models::UserRecipeDao::Save(*row);
    }
}

// With a tool type, only that pool is refilled, and only if used up. Without one, the counts of
// the player's recipes are cleared at once, whatever their pool; rows already at 0 are skipped to
// spare a save.
void UserService::CheckResetRecipePoolGachaCount(const std::string& toolType, int ingredientGroup) {
    if (!toolType.empty()) {
        ResetRecipePool(NonEventRecipePool(toolType, ingredientGroup));
        return;
    }
    for (const auto& row : UserRecipeDict().Values()) {
        if (row->RecipePoolGachaCount() <= 0) continue;
        row->SetRecipePoolGachaCount(0);
        Models::UserRecipeDao::Save(*row);
    }
}

void UserService::CheckResetRecipePoolGachaCountByEventId(const std::string& toolType, int ingredientGroup,
                                                          int eventId) {
    ResetRecipePool({toolType, ingredientGroup, {eventId}});
}

std::shared_ptr<Business::MagicPowderEffect> UserService::GetRandomMagicPowderEffect() {
    return KitchenContent::GetRandomMagicPowderEffect(MagicPowderEffectList());
}

std::shared_ptr<Business::MagicPowderEffect> UserService::GetMagicPowderEffect(int magicPowderEffectId) {
    return KitchenContent::GetMagicPowderEffect(MagicPowderEffectList(), magicPowderEffectId);
}

void UserService::ServeUserRecipe(const Business::UserRecipe& userRecipe, bool shiny) {
    EarnCoin(GetRecipeServeCoin(userRecipe.RecipeId(), shiny));
}

int UserService::GetRecipeServeCoin(int recipeId, bool shiny) {
    const auto userRecipe = GetUserRecipe(recipeId);
    // An unknown or locked recipe earns nothing, not even the environment bonus.
    if (!userRecipe || !userRecipe->IsUnlocked()) return 0;
    const auto& rating = userRecipe->CurrentRecipeRating();
    const auto& recipe = userRecipe->Recipe();
    float coins =
        (rating ? rating->ServeCoinMultiplier() : 0.0f) * static_cast<float>(recipe ? recipe->ServeCoin() : 0);
    // Applied before the bonus is added, so a shiny dish multiplies only the recipe's own coins:
    // 10 coins at a rating multiplier of 1.5 and a shiny multiplier of 2 give 30, plus the plain
    // bonus.
    if (shiny) coins *= GetGeneralConfig("ShinyCoinMultiplier");
    return SaturatingAdd(WholeSetting(coins), GetEnvironmentBonus(*userRecipe));
}

// Each bonus is truncated on its own before the sum.
int UserService::GetEnvironmentBonus(const Business::UserRecipe& userRecipe) {
    using Business::BonusType;
    // With bonuses of 1.6 and 1.6 the sum is 1 + 1 = 2, where truncating the total of 3.2 would
    // give 3.
    const auto term = [this](const std::string& bonusType, int referenceId) {
        return WholeSetting(GetCustomizationBonus(bonusType, referenceId));
    };
    // The general bonus is tied to no tag or event, so it is looked up with reference 0.
    std::int32_t bonus = term(BonusType::ServeCoin, 0);
    for (const auto& tag : userRecipe.TagList()) {
        if (tag) bonus = SaturatingAdd(bonus, term(BonusType::TagServeCoin, tag->TagId()));
    }
    const auto& recipe = userRecipe.Recipe();
    // Ordinary recipes have event id 0 and get no event term.
    if (recipe && recipe->EventId() > 0)
        bonus = SaturatingAdd(bonus, term(BonusType::EventServeCoin, recipe->EventId()));
    return bonus;
}

}  // namespace ZUV::Services
