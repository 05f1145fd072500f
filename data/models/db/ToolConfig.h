#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per dish count of a tool type for one ingredient rarity; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_TOOL_CONFIG_COLUMNS(COLUMN)                                           \
    COLUMN(ToolConfigId, std::int32_t, "tool_config_id", AutoIncrementKey, Plain) \
    COLUMN(ToolType, std::string, "tool_type", NoKey, Plain)                      \
    COLUMN(IngredientRarity, std::int32_t, "ingredient_rarity", NoKey, Plain)     \
    COLUMN(DishCount, std::int32_t, "dish_count", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(ToolConfig, "tool_config", ZUV_TOOL_CONFIG_COLUMNS)
}  // namespace ZUV::Models::DB
