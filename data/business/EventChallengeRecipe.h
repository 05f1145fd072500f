/*
 * Entity made from the event challenge recipe columns; UserEventChallengeRecipe points to it.
 */
#pragma once
#include "data/models/db/EventChallengeRecipe.h"

namespace ZUV::Business {

class EventChallengeRecipe final {
    ZUV_ENTITY(EventChallengeRecipe, ZUV_EVENT_CHALLENGE_RECIPE_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
