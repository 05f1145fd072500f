/*
 * Looks up, draws and ranks event, challenge and quiz rows from lists the caller passes in, and
 * keeps no state between calls. Lookups scan in table order and return the first match, sharing
 * the row rather than copying it, or null. The random picks first filter the table to the rows
 * that qualify, then hand that list to ContentDraws, so they advance the game's random source. The
 * rank methods only map a challenge type to a number for the caller to compare.
 */
#include "rules/EventContent.h"

#include "data/business/Vocabularies.h"
#include "rules/ContentDraws.h"

namespace ZUV::Services {

using namespace Business;

namespace {

// Works for any row type with an EventId, so one check serves all four tables.
template <class Entity>
bool HasEventRow(const ContentList<Entity>& rows, int eventId) {
    return FirstWhere(rows, [&](const Entity& row) { return row.EventId() == eventId; }) != nullptr;
}

}  // namespace

std::shared_ptr<ServerEvent> EventContent::GetServerEvent(const ContentList<ServerEvent>& events, int eventId) {
    return FirstWhere(events, [&](const ServerEvent& row) { return row.EventId() == eventId; });
}

std::shared_ptr<EventSeat> EventContent::GetEventSeat(const ContentList<EventSeat>& seats, int seat) {
    return FirstWhere(seats, [&](const EventSeat& row) { return row.Seat() == seat; });
}

std::shared_ptr<EventQuest> EventContent::GetEventQuest(const ContentList<EventQuest>& quests, int eventQuestId) {
    return FirstWhere(quests, [&](const EventQuest& row) { return row.EventQuestId() == eventQuestId; });
}

std::shared_ptr<EventChallengeRecipe> EventContent::GetEventChallengeRecipe(
    const ContentList<EventChallengeRecipe>& challenges, int eventQuestId, int slot) {
    // A slot number repeats from quest to quest, so only both columns together name a challenge.
    return FirstWhere(challenges, [&](const EventChallengeRecipe& row) {
        return row.EventQuestId() == eventQuestId && row.Slot() == slot;
    });
}

std::shared_ptr<EventReward> EventContent::GetEventReward(const ContentList<EventReward>& rewards, int eventId,
                                                          int level) {
    return FirstWhere(rewards, [&](const EventReward& row) { return row.EventId() == eventId && row.Level() == level; });
}

std::shared_ptr<ChefChallengeRecipe> EventContent::GetChefChallengeRecipe(
    const ContentList<ChefChallengeRecipe>& challenges, int dinerLevel, int slot) {
    return FirstWhere(challenges, [&](const ChefChallengeRecipe& row) {
        return row.DinerLevel() == dinerLevel && row.Slot() == slot;
    });
}

bool EventContent::HasEventContent(const ContentDictionary<int, Recipe>& recipes,
                                   const ContentList<EventRecipePool>& recipePools,
                                   const ContentList<EventTagPool>& tagPools, const ContentList<EventReward>& rewards,
                                   int eventId) {
    // Stops at the first table without a row for the event. The recipes come as a dictionary with
    // keys of its own, so its rows are scanned by event instead of looked up.
    return HasEventRow(recipes.Values(), eventId) && HasEventRow(recipePools, eventId) &&
           HasEventRow(tagPools, eventId) && HasEventRow(rewards, eventId);
}

std::shared_ptr<EventSequence> EventContent::GetEventSequence(const ContentList<EventSequence>& sequences, int seat,
                                                              int festivalType, int sequence) {
    // Seat and festival stay fixed and only the position varies, so the fallback below can't land
    // on another seat's or festival's row.
    const auto position = [&](int number) {
        return FirstWhere(sequences, [&](const EventSequence& row) {
            return row.Seat() == seat && row.FestivalType() == festivalType && row.Sequence() == number;
        });
    };
    // With rows for positions 1 to 3, asking for 4 wraps to the row of 1. A gap in the numbering
    // falls back the same way.
    if (auto found = position(sequence)) return found;
    return position(1);
}

std::shared_ptr<EventQuest> EventContent::GetRandomEventQuest(const ContentList<EventQuest>& quests, int seat,
                                                              int festivalType, int difficulty, int dinerLevel,
                                                              int heldEventQuestId) {
    // RandomChoice takes one random value per candidate, so the number of quests that pass the
    // filter decides how far the random source moves. With no candidate it takes none and returns
    // null. If the held quest is the only one that fits, the result is null too.
    return ContentDraws::RandomChoice(AllWhere(quests, [&](const EventQuest& row) {
        return row.Seat() == seat && row.FestivalType() == festivalType && row.Difficulty() == difficulty &&
               row.UnlockDinerLevel() <= dinerLevel && row.EventQuestId() != heldEventQuestId;
    }));
}

std::shared_ptr<EventTagPool> EventContent::GetRandomEventTagPool(const ContentList<EventTagPool>& tagPools,
                                                                  const ContentDictionary<int, Tag>& tags, int eventId,
                                                                  const std::string& tagType, int dinerLevel) {
    return ContentDraws::RandomChoice(AllWhere(tagPools, [&](const EventTagPool& row) {
        const auto tag = tags.Find(row.TagId());
        // The null test must stay ahead of TagType: a pool row whose tag id names no tag is
        // skipped here instead of dereferenced.
        return row.EventId() == eventId && row.UnlockDinerLevel() <= dinerLevel && tag && tag->TagType() == tagType;
    }));
}

// The scale is separate from the chef challenge one: a shiny dish is 10 here and 11 there, so
// ranks of the two kinds don't compare. An unlisted type ranks 0, below the listed ones.
int EventContent::GetEventChallengeRank(const EventChallengeRecipe& challenge) {
    const std::string& type = challenge.ChefChallengeType();
    if (type == ChallengeType::EventDish) return 12;
    if (type == ChallengeType::EventPoolDish) return 11;
    if (type == ChallengeType::ShinyDish) return 10;
    if (type == ChallengeType::MagicPowderDish) return 9;
    if (type == ChallengeType::EventRegionDish) return 8;
    if (type == ChallengeType::EventIngredientDish) return 7;
    return 0;
}

int EventContent::GetChefChallengeRank(const ChefChallengeRecipe& challenge) {
    const std::string& type = challenge.ChefChallengeType();
    if (type == ChallengeType::NewDish) return 12;
    if (type == ChallengeType::ShinyDish) return 11;
    if (type == ChallengeType::MagicPowderDish) return 10;
    // Harder ratings rank higher: rating 3 gives 5. Ratings 0 to 7 give 2 to 9, which keeps them
    // above a plain dish at 1 and below a magic powder dish at 10.
    if (type == ChallengeType::SpecificDish || type == ChallengeType::RandomOwnedDish) return challenge.Rating() + 2;
    if (type == ChallengeType::Dish) return 1;
    return 0;
}

std::shared_ptr<FoodQuizConfig> EventContent::GetFoodQuizConfig(const ContentList<FoodQuizConfig>& quizzes, int npcId,
                                                                 int dinerLevel) {
    // Both ends of the level range count. With ranges 1 to 10 and 10 to 20 for one guest, level 10
    // gets whichever row comes first in the table.
    return FirstWhere(quizzes, [&](const FoodQuizConfig& row) {
        return row.NpcId() == npcId && row.StartDinerLevel() <= dinerLevel && dinerLevel <= row.EndDinerLevel();
    });
}

}  // namespace ZUV::Services
