/*
 * Gives chef challenge recipes their own ConfigurationDao type, joining the DB record to the
 * Business entity without a custom Map.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ChefChallengeRecipe.h"
#include "data/models/db/ChefChallengeRecipe.h"

namespace ZUV::Models {

class ChefChallengeRecipeDao final
    : public Tavlek::Data::ConfigurationDao<ChefChallengeRecipeDao, DB::ChefChallengeRecipe, Business::ChefChallengeRecipe> {};

}  // namespace ZUV::Models
