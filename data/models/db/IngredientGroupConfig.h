#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per ingredient kind in one ingredient group; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_INGREDIENT_GROUP_CONFIG_COLUMNS(COLUMN)                                                      \
    COLUMN(IngredientGroupConfigId, std::int32_t, "ingredient_group_config_id", AutoIncrementKey, Plain) \
    COLUMN(IngredientGroup, std::int32_t, "ingredient_group", Indexed, Plain)                            \
    COLUMN(IngredientType, std::string, "ingredient_type", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(IngredientGroupConfig, "ingredient_group_config", ZUV_INGREDIENT_GROUP_CONFIG_COLUMNS)
}  // namespace ZUV::Models::DB
