/*
 * Joins a player's stored chef challenge row to the configuration challenge and the recipe it
 * concerns, as an entity that screens can observe.
 */
#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserChefChallengeRecipe.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_CHEF_CHALLENGE_RECIPE_MEMBERS(MEMBER)                                      \
    MEMBER(LastUpdateTime, float, Plain)                                                    \
    MEMBER(ChefChallengeRecipe, std::shared_ptr<ZUV::Business::ChefChallengeRecipe>, Plain) \
    MEMBER(Recipe, std::shared_ptr<ZUV::Business::Recipe>, EverySet)

namespace ZUV::Business {

// Recipe is declared EverySet while the other two added members are Plain, so the recipe is the
// added member that observers are told about.
class UserChefChallengeRecipe final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserChefChallengeRecipe, ZUV_USER_CHEF_CHALLENGE_RECIPE_COLUMNS, ZUV_USER_CHEF_CHALLENGE_RECIPE_MEMBERS)
};

}  // namespace ZUV::Business
