/*
 * Sets up ConfigurationDao for event challenge recipes, naming the DB record and the Business
 * entity and declaring no Map here.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/EventChallengeRecipe.h"
#include "data/models/db/EventChallengeRecipe.h"

namespace ZUV::Models {

class EventChallengeRecipeDao final
    : public Tavlek::Data::ConfigurationDao<EventChallengeRecipeDao, DB::EventChallengeRecipe, Business::EventChallengeRecipe> {};

}  // namespace ZUV::Models
