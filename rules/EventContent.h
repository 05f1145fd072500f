#pragma once
#include <memory>
#include <string>

#include "data/business/ChefChallengeRecipe.h"
#include "data/business/EventChallengeRecipe.h"
#include "data/business/EventQuest.h"
#include "data/business/EventRecipePool.h"
#include "data/business/EventReward.h"
#include "data/business/EventSeat.h"
#include "data/business/EventSequence.h"
#include "data/business/EventTagPool.h"
#include "data/business/FoodQuizConfig.h"
#include "data/business/Recipe.h"
#include "data/business/ServerEvent.h"
#include "data/business/Tag.h"
#include "rules/ContentDictionary.h"
#include "rules/ContentRows.h"

namespace ZUV::Services {

// What the event, challenge and quiz rules compute from their content rows alone.
class EventContent {
public:
    static std::shared_ptr<Business::ServerEvent> GetServerEvent(const ContentList<Business::ServerEvent>& events,
                                                                 int eventId);
    static std::shared_ptr<Business::EventSeat> GetEventSeat(const ContentList<Business::EventSeat>& seats, int seat);
    static std::shared_ptr<Business::EventQuest> GetEventQuest(const ContentList<Business::EventQuest>& quests,
                                                               int eventQuestId);
    static std::shared_ptr<Business::EventChallengeRecipe> GetEventChallengeRecipe(
        const ContentList<Business::EventChallengeRecipe>& challenges, int eventQuestId, int slot);
    static std::shared_ptr<Business::EventReward> GetEventReward(const ContentList<Business::EventReward>& rewards,
                                                                 int eventId, int level);
    static std::shared_ptr<Business::ChefChallengeRecipe> GetChefChallengeRecipe(
        const ContentList<Business::ChefChallengeRecipe>& challenges, int dinerLevel, int slot);

    // Whether this version holds the event's content: a recipe, a recipe-pool row, a tag-pool
    // row and a reward row of the event.
    static bool HasEventContent(const ContentDictionary<int, Business::Recipe>& recipes,
                                const ContentList<Business::EventRecipePool>& recipePools,
                                const ContentList<Business::EventTagPool>& tagPools,
                                const ContentList<Business::EventReward>& rewards, int eventId);

    // The row of the seat's position in the festival's sequence, else the row of position 1,
    // else nothing.
    static std::shared_ptr<Business::EventSequence> GetEventSequence(const ContentList<Business::EventSequence>& sequences,
                                                                     int seat, int festivalType, int sequence);
    // A uniform draw among the seat's quests of the festival and difficulty that the diner level
    // unlocks, other than the quest the seat holds; nothing without a candidate.
    static std::shared_ptr<Business::EventQuest> GetRandomEventQuest(const ContentList<Business::EventQuest>& quests,
                                                                     int seat, int festivalType, int difficulty,
                                                                     int dinerLevel, int heldEventQuestId);
    // A uniform draw among the event's tag-pool rows that the diner level unlocks and whose tag
    // is of the type; nothing without a candidate.
    static std::shared_ptr<Business::EventTagPool> GetRandomEventTagPool(
        const ContentList<Business::EventTagPool>& tagPools, const ContentDictionary<int, Business::Tag>& tags,
        int eventId, const std::string& tagType, int dinerLevel);

    // The order in which open challenge slots are offered a cooked dish: higher rank first.
    static int GetEventChallengeRank(const Business::EventChallengeRecipe& challenge);
    static int GetChefChallengeRank(const Business::ChefChallengeRecipe& challenge);

    // The first quiz the guest poses at the diner level.
    static std::shared_ptr<Business::FoodQuizConfig> GetFoodQuizConfig(const ContentList<Business::FoodQuizConfig>& quizzes,
                                                                       int npcId, int dinerLevel);
};

}  // namespace ZUV::Services
