/*
 * Entity whose members come from the event recipe pool columns alone.
 */
#pragma once
#include "data/models/db/EventRecipePool.h"

namespace ZUV::Business {

class EventRecipePool final {
    ZUV_ENTITY(EventRecipePool, ZUV_EVENT_RECIPE_POOL_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
