// The chef challenge: the slots of the next diner level that cooked dishes fill, and the
// level-up that completing them brings.
#include <algorithm>

#include "data/business/Vocabularies.h"
#include "data/models/UserChefChallengeRecipeDao.h"
#include "platform/Log.h"
#include "rules/ContentDraws.h"
#include "rules/EventContent.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using Business::ChallengeType;

namespace {

// Empty entries in the tag list are skipped.
bool HasTag(const Business::UserRecipe& userRecipe, int tagId) {
    return std::ranges::any_of(userRecipe.TagList(), [&](const auto& tag) { return tag && tag->TagId() == tagId; });
}

// A reference id of 0 or less asks for any tag, an empty tool type for any tool.
bool MatchesTagAndTool(const Business::ChefChallengeRecipe& requirement, const Business::UserRecipe& userRecipe) {
    // A dish without a recipe row fails a tool requirement but still passes when no tool is asked
    // for.
    const auto& recipe = userRecipe.Recipe();
    return (requirement.ReferenceId() <= 0 || HasTag(userRecipe, requirement.ReferenceId())) &&
           (requirement.ToolType().empty() || (recipe && recipe->ToolType() == requirement.ToolType()));
}

// A slot without a requirement is not open, even though it is not completed either; it takes no
// dish and does not hold up the level-up.
bool IsOpen(const Business::UserChefChallengeRecipe& slot) { return slot.ChefChallengeRecipe() && !slot.Completed(); }

}  // namespace

// Links the loaded rows to their content again by slot number and recipe id. The requirements are
// those of the next level: a diner at level 4 works on the slots of level 5.
void UserService::OnLoaded(ContentList<Business::UserChefChallengeRecipe>& rows) {
    const std::int32_t nextLevel = SaturatingAdd(UserData()->DinerLevel(), 1);
    for (const auto& row : rows) {
        row->SetChefChallengeRecipe(GetChefChallengeRecipe(nextLevel, row->Slot()));
        row->SetRecipe(GetRecipe(row->RecipeId()));
    }
}

std::shared_ptr<Business::DinerLevel> UserService::GetDinerLevel(int level) { return DinerLevelDict().Find(level); }

std::shared_ptr<Business::ChefChallengeRecipe> UserService::GetChefChallengeRecipe(int dinerLevel, int slot) {
    return EventContent::GetChefChallengeRecipe(ChefChallengeRecipeList(), dinerLevel, slot);
}

std::shared_ptr<Business::UserChefChallengeRecipe> UserService::GetUserChefChallengeRecipe(int slot) {
    return FirstWhere(UserChefChallengeRecipeList(),
                      [&](const Business::UserChefChallengeRecipe& row) { return row.Slot() == slot; });
}

// Adds the slot rows that are missing, then refills all slots for the next level.
void UserService::InitUserChefChallengeRecipe() {
    // Called for its effect: it makes sure the list is loaded before _UserChefChallengeRecipeList
    // is used directly below.
    UserChefChallengeRecipeList();
    bool reset = false;
    for (int slot = 1; slot <= CHEF_CHALLENGE_RECIPE_COUNT; ++slot) {
        if (GetUserChefChallengeRecipe(slot)) continue;
        auto row = std::make_shared<Business::UserChefChallengeRecipe>();
        row->SetSlot(slot);
        Models::UserChefChallengeRecipeDao::Create(*row);
        _UserChefChallengeRecipeList->push_back(row);
        // A missing first slot means there is no progress to keep, so everything is reset. If just
        // slot 3 is missing, slots 1 and 2 keep their completed dishes.
        if (slot == 1) reset = true;
    }
    UpdateChefChallengeRecipeList(SaturatingAdd(UserData()->DinerLevel(), 1), reset);
}

// Slots are filled in rising order because a random dish avoids those of the lower slots, which
// must therefore be settled first.
void UserService::UpdateChefChallengeRecipeList(int dinerLevel, bool reset) {
    for (int slotNumber = 1; slotNumber <= CHEF_CHALLENGE_RECIPE_COUNT; ++slotNumber) {
        const auto slot = GetUserChefChallengeRecipe(slotNumber);
        if (!slot) continue;
        FillChefChallengeRecipe(*slot, GetChefChallengeRecipe(dinerLevel, slotNumber), reset);
        Models::UserChefChallengeRecipeDao::Save(*slot);
    }
}

// Prepares one slot for a requirement without saving it; the caller does that. With reset the
// progress is cleared, without it a completed slot keeps its dish.
void UserService::FillChefChallengeRecipe(Business::UserChefChallengeRecipe& slot,
                                          const std::shared_ptr<Business::ChefChallengeRecipe>& requirement,
                                          bool reset) {
    slot.SetChefChallengeRecipe(requirement);
    // There is no requirement, for instance beyond the last level, so nothing of the former dish
    // may remain.
    if (!requirement) {
        slot.SetRecipeId(0);
        slot.SetRecipe(nullptr);
        slot.SetShowHintRemainTime(0);
        slot.SetShiny(false);
        slot.SetCompleted(false);
        return;
    }
    // A filled slot keeps its dish until the level changes.
    if (!reset && slot.Completed()) return;
    const std::string& type = requirement->ChefChallengeType();
    // Stays null for types that name no particular dish, such as shiny or new ones; the slot then
    // gets recipe id 0.
    std::shared_ptr<Business::Recipe> recipe;
    if (type == ChallengeType::SpecificDish) {
        recipe = GetRecipe(requirement->ReferenceId());
        if (!recipe)
            Engine::Log::Warning("chef challenge slot " + std::to_string(slot.Slot()) + " names a missing recipe " +
                                 std::to_string(requirement->ReferenceId()));
    } else if (type == ChallengeType::RandomOwnedDish) {
        // Without a reset, a slot that is still open comes through here again and draws a new
        // dish.
        recipe = GetRandomOwnedDish(slot.Slot());
    } else if ((type == ChallengeType::NewDish || type == ChallengeType::Dish) && requirement->ReferenceId() > 0 &&
               !GetTag(requirement->ReferenceId())) {
        Engine::Log::Warning("chef challenge slot " + std::to_string(slot.Slot()) + " names a missing tag " +
                             std::to_string(requirement->ReferenceId()));
    }
    // A specific dish keeps its id even if the recipe row is missing, so the id can be set while
    // the recipe is null. Other types take the id of the drawn dish, or 0.
    slot.SetRecipeId(type == ChallengeType::SpecificDish ? requirement->ReferenceId()
                                                          : (recipe ? recipe->RecipeId() : 0));
    slot.SetRecipe(recipe);
    // An open slot that is just refreshed keeps its hint time and flags.
    if (!reset) return;
    const auto userRecipe = GetUserRecipe(slot.RecipeId());
    // The hint countdown starts for a dish the player has a row for but whose hint is not shown
    // yet; in other cases it is 0.
    slot.SetShowHintRemainTime(userRecipe && !userRecipe->ShowHint() && userRecipe->Recipe()
                                   ? userRecipe->Recipe()->ShowHintTime()
                                   : 0);
    slot.SetShiny(false);
    slot.SetCompleted(false);
}

// Draws one unlocked dish that no lower slot asks for. The index is the slot number, not a
// position in the list.
std::shared_ptr<Business::Recipe> UserService::GetRandomOwnedDish(int index) {
    _ignoreRecipeList.clear();
    for (const auto& slot : UserChefChallengeRecipeList()) {
        // For slot 3 the dishes of slots 1 and 2 are barred. Higher slots are left out because
        // during a refill they still hold the dishes of the former level.
        if (slot->Slot() < index && slot->RecipeId() > 0) _ignoreRecipeList.push_back(slot->RecipeId());
    }
    std::vector<std::shared_ptr<Business::UserRecipe>> candidates;
    for (const auto& userRecipe : UserRecipeDict().Values()) {
        if (userRecipe->IsUnlocked() && std::ranges::find(_ignoreRecipeList, userRecipe->RecipeId()) ==
                                            _ignoreRecipeList.end())
            candidates.push_back(userRecipe);
    }
    // Must come before the draw, since front on an empty list is undefined. The slot then ends up
    // with recipe id 0.
    if (candidates.empty()) {
        Engine::Log::Warning("no recipe found for RandomOwnedDish");
        return nullptr;
    }
    return ContentDraws::RandomOrder(candidates).front()->Recipe();
}

int UserService::GetChefChallengeTypeCheckOrder(const Business::ChefChallengeRecipe& chefChallengeRecipe) {
    return EventContent::GetChefChallengeRank(chefChallengeRecipe);
}

// Needs a slot with a requirement, which is dereferenced unchecked; CheckAssignChefChallengeRecipe
// passes open slots, which have one.
bool UserService::SatisfiesChefSlot(const Business::UserChefChallengeRecipe& slot,
                                    const Business::UserRecipe& userRecipe, bool isNew, bool shiny,
                                    bool withMagicPowder) {
    const Business::ChefChallengeRecipe& requirement = *slot.ChefChallengeRecipe();
    const std::string& type = requirement.ChefChallengeType();
    // The minimum rating is inclusive. Shiny and new dishes are accepted below without looking at
    // it.
    const bool rated = userRecipe.Rating() >= requirement.Rating();
    // An id of 0 means no dish could be set, so nothing may match it.
    if (type == ChallengeType::SpecificDish || type == ChallengeType::RandomOwnedDish)
        return slot.RecipeId() > 0 && userRecipe.RecipeId() == slot.RecipeId() && rated;
    if (type == ChallengeType::ShinyDish) return shiny;
    if (type == ChallengeType::MagicPowderDish) return withMagicPowder && rated;
    if (type == ChallengeType::NewDish) return isNew && MatchesTagAndTool(requirement, userRecipe);
    if (type == ChallengeType::Dish) return MatchesTagAndTool(requirement, userRecipe) && rated;
    // An unknown type accepts no dish, so its slot stays open.
    return false;
}

// Gives a cooked dish to the first open slot that accepts it and returns that slot, or null if
// none does. One dish fills at most one slot, even if it would suit several.
std::shared_ptr<Business::UserChefChallengeRecipe> UserService::CheckAssignChefChallengeRecipe(
    const Business::UserRecipe& userRecipe, bool isNew, bool shiny, bool withMagicPowder) {
    // The open slots go into a list of their own, so sorting does not disturb the player's list.
    auto candidates = AllWhere(UserChefChallengeRecipeList(),
                               [](const Business::UserChefChallengeRecipe& slot) { return IsOpen(slot); });
    std::ranges::stable_sort(candidates, [](const auto& a, const auto& b) {
        const int orderA = GetChefChallengeTypeCheckOrder(*a->ChefChallengeRecipe());
        const int orderB = GetChefChallengeTypeCheckOrder(*b->ChefChallengeRecipe());
        // Higher ranks come first, then lower slot numbers: ranks 5, 2 and 5 in slots 1, 2 and 3
        // are checked in the order 1, 3, 2.
        return orderA != orderB ? orderA > orderB : a->Slot() < b->Slot();
    });
    for (const auto& slot : candidates) {
        if (!SatisfiesChefSlot(*slot, userRecipe, isNew, shiny, withMagicPowder)) continue;
        AssignChefChallengeRecipe(*slot, userRecipe, shiny);
        return slot;
    }
    return nullptr;
}

// The cooked dish replaces what the slot held, so a slot that asked for any dish with a tag now
// names the one that filled it. Saved at once, so the progress outlasts a restart.
void UserService::AssignChefChallengeRecipe(Business::UserChefChallengeRecipe& userChefChallengeRecipe,
                                            const Business::UserRecipe& userRecipe, bool shiny) {
    userChefChallengeRecipe.SetRecipe(userRecipe.Recipe());
    userChefChallengeRecipe.SetRecipeId(userRecipe.RecipeId());
    userChefChallengeRecipe.SetShiny(shiny);
    userChefChallengeRecipe.SetCompleted(true);
    Models::UserChefChallengeRecipeDao::Save(userChefChallengeRecipe);
}

bool UserService::CanCompleteChefChallenge() {
    const auto& slots = UserChefChallengeRecipeList();
    // At least one requirement is demanded because without any no slot is open, and the second
    // test alone would then allow a level-up.
    return std::ranges::any_of(slots, [](const auto& slot) { return slot->ChefChallengeRecipe() != nullptr; }) &&
           std::ranges::none_of(slots, [](const auto& slot) { return IsOpen(*slot); });
}

// Does not look at the slots; the caller has to ask CanCompleteChefChallenge first.
void UserService::CompleteChefChallenge() { DinerLevelUp(); }

// Moves the diner up one level. The level fields change first, as the unlocks, the gacha energy
// and the new slots that follow are worked out from them.
void UserService::DinerLevelUp() {
    Business::UserData& data = *UserData();
    // At the highest level there is no next row, and nothing changes.
    if (!data.NextDinerLevel()) return;
    data.SetCurrentDinerLevel(data.NextDinerLevel());
    // Reads the current level that was replaced just above, so the two lines must not be swapped.
    // Going up from 4 gives current 5 and next 6.
    data.SetNextDinerLevel(GetDinerLevel(SaturatingAdd(data.CurrentDinerLevel()->Level(), 1)));
    data.SetDinerLevel(data.CurrentDinerLevel()->Level());
    UnlockDinerLevelItems(data.DinerLevel());
    for (const auto& gacha : UserShopGachaList()) gacha->SetMaxEnergy(GetShopGachaMaxEnergy(*gacha));
    CheckResetRecipePoolGachaCount("", 0);
    // Saved with the level and cleared when the reward is collected, so a restart in between does
    // not lose the pending reward.
    data.SetShowDinerLevelUp(true);
    data.SetChefChallengeBubbleShown(false);
    SaveUserData();
    // The level just reached is complete, so the slots now ask for the one after it: on reaching 5
    // they are reset to the requirements of 6.
    UpdateChefChallengeRecipeList(SaturatingAdd(data.DinerLevel(), 1), true);
    // Tests for equality, so this runs on reaching that one level and not on later ones.
    if (data.DinerLevel() == static_cast<std::int32_t>(GetGeneralConfig("EventUnlockDinerLevel")) &&
        HasServerEvent()) {
        data.SetCurrentEventRewardLevel(GetUserEventRewardLevel(data.ServerEventId()));
        // A second save, because the first came before the event reward level was set.
        SaveUserData();
        return;
    }
    // Just the seats that open at exactly this level are updated; the ones from earlier levels had
    // their turn then.
    for (const auto& seat : UserEventSeatList()) {
        if (seat->EventSeat() && seat->EventSeat()->UnlockDinerLevel() == data.DinerLevel())
            CheckUpdateEventSeat(*seat);
    }
}

// What the level gives for free: the tools and customizations without an unlock price, and the
// shop slots, each followed by a shop update.
void UserService::UnlockDinerLevelItems(std::int32_t dinerLevel) {
    for (const auto& userTool : UserToolDict().Values()) {
        const auto& tool = userTool->Tool();
        // Compares with "at or below", so a free tool from an earlier level that is still locked
        // is caught up on here.
        if (!userTool->IsUnlocked() && tool && tool->UnlockDinerLevel() <= dinerLevel && tool->UnlockType().empty())
            UnlockUserTool(*userTool, false);
    }
    for (const auto& userCustomization : UserCustomizationDict().Values()) {
        const auto& customization = userCustomization->Customization();
        if (!userCustomization->IsUnlocked() && customization && customization->UnlockDinerLevel() <= dinerLevel &&
            customization->UnlockType().empty())
            UnlockUserCustomization(*userCustomization, false);
    }
    for (const auto& userShopSlot : UserShopSlotList()) {
        const auto& shopSlot = userShopSlot->ShopSlot();
        if (userShopSlot->IsUnlocked() || !shopSlot || shopSlot->UnlockDinerLevel() > dinerLevel) continue;
        UnlockUserShopSlot(*userShopSlot);
        UpdateAllUserShopSlot(false);
    }
}

// Pays the reward of the level already reached, not of the next one. It pays on each call, so it
// should be called once per level-up.
void UserService::CollectDinerLevelReward() {
    Business::UserData& data = *UserData();
    if (data.CurrentDinerLevel()) EarnRewardGroup(data.CurrentDinerLevel()->RewardGroup(), false);
    data.SetShowDinerLevelUp(false);
    SaveUserData();
    // The maximum energy was already worked out at the level-up; the reset waits until the reward
    // is collected.
    if (const auto gacha = GetUserShopGachaByEventId(0)) ResetShopGachaEnergy(*gacha);
}

}  // namespace ZUV::Services
