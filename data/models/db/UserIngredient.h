#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per ingredient of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_INGREDIENT_COLUMNS(COLUMN)                                \
    COLUMN(IngredientId, std::int32_t, "ingredient_id", PrimaryKey, Plain) \
    COLUMN(Quantity, std::int32_t, "quantity", NoKey, OnChange)            \
    COLUMN(IsNew, bool, "is_new", NoKey, OnChange)                         \
    COLUMN(PatternDiscovered, bool, "pattern_discovered", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(UserIngredient, "user_ingredient", ZUV_USER_INGREDIENT_COLUMNS)
}  // namespace ZUV::Models::DB
