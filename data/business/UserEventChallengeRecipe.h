/*
 * Joins a player's stored event challenge row to the configuration challenge and the recipe it
 * concerns, as an entity that screens can observe.
 */
#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserEventChallengeRecipe.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_EVENT_CHALLENGE_RECIPE_MEMBERS(MEMBER)                                       \
    MEMBER(LastUpdateTime, float, Plain)                                                      \
    MEMBER(EventChallengeRecipe, std::shared_ptr<ZUV::Business::EventChallengeRecipe>, Plain) \
    MEMBER(Recipe, std::shared_ptr<ZUV::Business::Recipe>, EverySet)

namespace ZUV::Business {

// Recipe is declared EverySet while EventChallengeRecipe and LastUpdateTime are Plain, so a new
// challenge pointer by itself gives observers no signal.
class UserEventChallengeRecipe final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserEventChallengeRecipe, ZUV_USER_EVENT_CHALLENGE_RECIPE_COLUMNS, ZUV_USER_EVENT_CHALLENGE_RECIPE_MEMBERS)
};

}  // namespace ZUV::Business
