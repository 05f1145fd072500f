/*
 * Entity made from the chef challenge recipe columns; UserChefChallengeRecipe points to it.
 */
#pragma once
#include "data/models/db/ChefChallengeRecipe.h"

namespace ZUV::Business {

class ChefChallengeRecipe final {
    ZUV_ENTITY(ChefChallengeRecipe, ZUV_CHEF_CHALLENGE_RECIPE_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
