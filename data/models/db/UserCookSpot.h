#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per cook spot of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_COOK_SPOT_COLUMNS(COLUMN)                               \
    COLUMN(Spot, std::int32_t, "spot", PrimaryKey, Plain)                \
    COLUMN(ToolId, std::int32_t, "tool_id", NoKey, OnChange)             \
    COLUMN(Ingredient1Id, std::int32_t, "ingredient_1_id", NoKey, Plain) \
    COLUMN(Ingredient2Id, std::int32_t, "ingredient_2_id", NoKey, Plain) \
    COLUMN(ActionType, std::string, "action_type", NoKey, OnChange)      \
    COLUMN(RemainTime, std::int32_t, "remain_time", NoKey, OnChange)     \
    COLUMN(WithMagicPowder, bool, "with_magic_powder", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(UserCookSpot, "user_cook_spot", ZUV_USER_COOK_SPOT_COLUMNS)
}  // namespace ZUV::Models::DB
