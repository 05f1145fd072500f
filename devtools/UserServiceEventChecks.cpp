// Checks of the event content that developers run; the game never calls them.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "devtools/AbsentToolTypes.h"
#include "devtools/ContentCheckRows.h"
#include "platform/Log.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

using Business::EventChallengeRecipe;
using Business::Recipe;

// Checks that the dishes which events and quests ask for can be cooked at the diner level where
// they are asked for. Throughout, something is within reach when its UnlockDinerLevel is not above
// the level in question. CheckEventQuest drives the larger part: it runs CheckEventDishOfTool per
// tool type, which rests on LowestEventChallenge, and then CheckEventTagPool per pool row. The
// absent tool types are read once by each check that needs them and handed down by reference.
// Results go to the log and nowhere else.
std::string Text(int value) { return std::to_string(value); }

// "EventQuestId Q Slot S", the start of most quest findings.
std::string SlotName(int eventQuestId, int slot) { return "EventQuestId " + Text(eventQuestId) + " Slot " + Text(slot); }

// Entries in the tag list may be null and are skipped.
bool HasTag(const Business::UserRecipe& row, int tagId) {
    return std::ranges::any_of(row.TagList(), [&](const auto& tag) { return tag && tag->TagId() == tagId; });
}

}  // namespace

// Looks for combinations of level, ingredient group and tool where event recipes are the sole ones
// on offer. If an event recipe unlocks at level 3 and the normal one at 5, levels 3 and 4 are
// reported, provided the group and the tool are within reach by then.
void UserService::CheckEventDish() {
    const AbsentToolTypes absent = AbsentToolTypes::Read();
    // The row count serves as the highest level, which relies on levels being numbered from 1
    // without gaps: 40 rows mean levels 1 to 40.
    const int levels = static_cast<int>(DinerLevelDict().Values().size());
    const auto groups = ContentCheckRows::Distinct(IngredientGroupConfigList(), &Business::IngredientGroupConfig::IngredientGroup);
    for (int level = 1; level <= levels; ++level) {
        for (const int group : groups) {
            const auto rows = GetIngredientGroupConfigList(group);
            // Every ingredient type of the group has to resolve to an ingredient that is unlocked
            // and belongs to no event. One that fails rules the group out at this level, and no
            // finding is logged for it.
            const bool playable = std::ranges::all_of(rows, [&](const auto& row) {
                const auto ingredient = GetIngredient(row->IngredientType(), 1);
                return ingredient && ingredient->UnlockDinerLevel() <= level && ingredient->EventId() <= 0;
            });
            if (!playable) continue;
            for (const auto& tool : ToolDict().Values()) {
                if (tool->UnlockDinerLevel() > level) continue;
                // Two flags tell "no recipe at all", which is no finding, from "recipes, but none
                // with event id 0", which is.
                bool any = false, normal = false;
                for (const auto& recipe : RecipeDict().Values()) {
                    if (!absent.Same(*recipe, *tool) || recipe->IngredientGroup() != group ||
                        recipe->UnlockDinerLevel() > level)
                        continue;
                    any = true;
                    normal = normal || recipe->EventId() == 0;
                }
                if (any && !normal)
                    Engine::Log::Warning("Level " + Text(level) + " Tool " + tool->ToolType() + " ingredient group " +
                                         Text(group) + " no normal recipe!");
            }
        }
    }
}

void UserService::CheckEventRecipePool() {
    const AbsentToolTypes absent = AbsentToolTypes::Read();
    for (const auto& pool : EventRecipePoolList()) {
        const auto recipe = GetRecipe(pool->RecipeId());
        // A pool row whose recipe does not exist is skipped here without a finding.
        if (!recipe) continue;
        const std::string finding = "EventRecipePool wrong UnlockDinerLevel: RecipeId " + Text(pool->RecipeId()) +
                                    " UnlockDinerLevel " + Text(pool->UnlockDinerLevel());
        // A dish must not enter the pool before its recipe unlocks: pool level 5 with recipe level
        // 8 is reported.
        if (pool->UnlockDinerLevel() < recipe->UnlockDinerLevel()) Engine::Log::Warning(finding);
        // Finds the matching tool that unlocks earliest, since one usable tool is enough to cook
        // the dish. On a tie the earlier row stays.
        std::shared_ptr<Business::Tool> first;
        for (const auto& tool : ToolDict().Values())
            if (absent.Same(*tool, *recipe) && (!first || tool->UnlockDinerLevel() < first->UnlockDinerLevel()))
                first = tool;
        // Independent of the test above, so one row can give two lines. With pool level 5, recipe
        // level 8 and tool level 6 both appear, the second one with the tool's level added.
        if (first && pool->UnlockDinerLevel() < first->UnlockDinerLevel())
            Engine::Log::Warning(finding + ", tool UnlockDinerLevel " + Text(first->UnlockDinerLevel()));
    }
}

// Finds the challenge of this type, tool and festival whose quest unlocks first; on a tie the
// earlier row wins, and the result is null if none fits. An empty toolType selects rows that name
// no tool, while rows with an absent tool type are left out. Rows without a quest are skipped, so
// a returned challenge has one.
std::shared_ptr<EventChallengeRecipe> UserService::LowestEventChallenge(const std::string& challengeType,
                                                                        const std::string& toolType, int festivalType,
                                                                        const AbsentToolTypes& absent) {
    std::shared_ptr<EventChallengeRecipe> lowest;
    int lowestLevel = 0;
    for (const auto& row : EventChallengeRecipeList()) {
        if (row->ChefChallengeType() != challengeType || absent.Of(*row) || row->ToolType() != toolType) continue;
        const auto quest = GetEventQuest(row->EventQuestId());
        if (!quest || quest->FestivalType() != festivalType) continue;
        if (!lowest || quest->UnlockDinerLevel() < lowestLevel) {
            lowest = row;
            lowestLevel = quest->UnlockDinerLevel();
        }
    }
    return lowest;
}

// Checks that each event of a festival offers a dish for the earliest challenge of that festival.
// That challenge is the strictest case: a recipe within reach at its level is also within reach at
// the higher levels of later ones.
void UserService::CheckEventDishOfTool(const std::string& challengeType, const std::string& toolType,
                                       const std::string& toolText, const AbsentToolTypes& absent) {
    const auto festivals = ContentCheckRows::Distinct(ServerEventList(), &Business::ServerEvent::FestivalType);
    // A tool type that is absent equals none of the types checked here.
    const auto ofTool = [&](const Recipe& recipe) { return !absent.Of(recipe) && recipe.ToolType() == toolType; };
    for (const int festival : festivals) {
        const auto challenge = LowestEventChallenge(challengeType, toolType, festival, absent);
        if (!challenge) continue;
        // The quest is used without a null test because LowestEventChallenge returns only rows
        // whose quest exists.
        const int level = GetEventQuest(challenge->EventQuestId())->UnlockDinerLevel();
        for (const auto& event : ServerEventList()) {
            if (event->FestivalType() != festival) continue;
            // Pool dishes are judged by the pool row's unlock level and event, other dishes by the
            // recipe's own. In the second case an empty toolText lets a recipe for any tool count.
            const bool found = challengeType == "EventPoolDish"
                                   ? std::ranges::any_of(EventRecipePoolList(), [&](const auto& pool) {
                                         const auto recipe = GetRecipe(pool->RecipeId());
                                         return pool->EventId() == event->EventId() && recipe && ofTool(*recipe) &&
                                                pool->UnlockDinerLevel() <= level;
                                     })
                                   : std::ranges::any_of(RecipeDict().Values(), [&](const auto& recipe) {
                                         return recipe->EventId() == event->EventId() &&
                                                (toolText.empty() || ofTool(*recipe)) &&
                                                recipe->UnlockDinerLevel() <= level;
                                     });
            if (!found)
                Engine::Log::Warning(SlotName(challenge->EventQuestId(), challenge->Slot()) + toolText + " no " +
                                     challengeType + " found at level " + Text(level) + " for event " +
                                     Text(event->EventId()));
        }
    }
}

// Tests one pool row against every challenge of the matching kind. A region tag goes with
// "EventRegionDish"; any other tag, or one that is not found, goes with "EventIngredientDish".
void UserService::CheckEventTagPool(const Business::EventTagPool& pool, const AbsentToolTypes& absent) {
    const std::string name = GetOtherText("TagName", pool.TagId());
    const auto tag = GetTag(pool.TagId());
    const bool region = tag && tag->TagType() == "Region";
    const std::string challengeType = region ? "EventRegionDish" : "EventIngredientDish";
    for (const auto& challenge : EventChallengeRecipeList()) {
        if (challenge->ChefChallengeType() != challengeType) continue;
        const auto quest = GetEventQuest(challenge->EventQuestId());
        if (!quest) {
            // Without a quest there is no level to test against. The gap is logged for ingredient
            // dishes, while a region pool just moves on.
            if (!region) Engine::Log::Warning("EventQuestId " + Text(challenge->EventQuestId()) + " not found!");
            continue;
        }
        const int level = quest->UnlockDinerLevel();
        const std::string slot = SlotName(quest->EventQuestId(), challenge->Slot()) + " " + name + " ";
        // An absent tool type is set, but names no tool and matches no recipe.
        const bool emptyTool = !absent.Of(*challenge) && challenge->ToolType().empty();
        // A tool is looked up only when the challenge names one; empty and absent types both leave
        // null and so skip the level test below.
        const auto tool = emptyTool || absent.Of(*challenge) ? nullptr : GetTool(challenge->ToolType(), 0);
        if (tool && level < tool->UnlockDinerLevel())
            Engine::Log::Warning("EventQuestId " + Text(quest->EventQuestId()) +
                                 "Tool UnlockDinerLevel > EventQuest UnlockDinerLevel");
        if (region && emptyTool) Engine::Log::Warning(slot + "EventRegionDish no ToolType");
        // Region dishes always match the slot's tool type; ingredient dishes only when it names one.
        const bool matchTool = region || !emptyTool;
        // The pool row itself has to be unlocked first. With pool level 7 and quest level 5 the
        // result is false without looking at the recipes.
        const bool found = pool.UnlockDinerLevel() <= level &&
                           std::ranges::any_of(UserRecipeDict().Values(), [&](const auto& row) {
                               const auto& recipe = row->Recipe();
                               return recipe && (!matchTool || absent.Same(*recipe, *challenge)) &&
                                      HasTag(*row, pool.TagId()) && recipe->UnlockDinerLevel() <= level;
                           });
        if (found) continue;
        if (region) Engine::Log::Warning(slot + "EventRegionDish no recipe found");
        else if (emptyTool) Engine::Log::Warning(slot + "EventIngredientDish no recipe found");
        else Engine::Log::Warning(slot + "EventIngredientDish  no recipe found");
    }
}

// Starts with the challenges that name no tool, then goes through the tool types for event dishes
// and pool dishes, and ends with the tag pools. The tool text begins with a space because it is
// appended directly to the slot name in the finding.
void UserService::CheckEventQuest() {
    const AbsentToolTypes absent = AbsentToolTypes::Read();
    CheckEventDishOfTool("EventDish", "", "", absent);
    // Tools with an absent type are dropped before the types are gathered, so the calls below are
    // made with types that are really set.
    std::vector<std::shared_ptr<Business::Tool>> typed;
    std::ranges::copy_if(ToolDict().Values(), std::back_inserter(typed),
                         [&](const auto& tool) { return !absent.Of(*tool); });
    const auto toolTypes = ContentCheckRows::Distinct(typed, &Business::Tool::ToolType);
    for (const std::string& toolType : toolTypes)
        CheckEventDishOfTool("EventDish", toolType, " ToolType " + toolType, absent);
    for (const std::string& toolType : toolTypes)
        CheckEventDishOfTool("EventPoolDish", toolType, " ToolType " + toolType, absent);
    for (const auto& pool : EventTagPoolList()) CheckEventTagPool(*pool, absent);
}

void UserService::CheckEventPack() { Engine::Log::Info("Event Pack Checking currently disabled."); }

}  // namespace ZUV::Services
