#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per rating step that every recipe shares; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_RECIPE_RATING_COLUMNS(COLUMN)                                             \
    COLUMN(RecipeRatingId, std::int32_t, "recipe_rating_id", AutoIncrementKey, Plain) \
    COLUMN(Rating, std::int32_t, "rating", Indexed, Plain)                            \
    COLUMN(RequireFV, std::int32_t, "require_fv", NoKey, Plain)                       \
    COLUMN(ServeCoinMultiplier, float, "serve_coin_multiplier", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(RecipeRating, "recipe_rating", ZUV_RECIPE_RATING_COLUMNS)
}  // namespace ZUV::Models::DB
