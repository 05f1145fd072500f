#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per recipe of an event's recipe pool; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_EVENT_RECIPE_POOL_COLUMNS(COLUMN)                                                \
    COLUMN(EventRecipePoolId, std::int32_t, "event_recipe_pool_id", AutoIncrementKey, Plain) \
    COLUMN(EventId, std::int32_t, "event_id", Indexed, Plain)                                \
    COLUMN(RecipeId, std::int32_t, "recipe_id", NoKey, Plain)                                \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(EventRecipePool, "event_recipe_pool", ZUV_EVENT_RECIPE_POOL_COLUMNS)
}  // namespace ZUV::Models::DB
