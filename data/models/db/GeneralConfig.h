#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per named setting of the game's tuning; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_GENERAL_CONFIG_COLUMNS(COLUMN)                                              \
    COLUMN(GeneralConfigId, std::int32_t, "general_config_id", AutoIncrementKey, Plain) \
    COLUMN(Key, std::string, "key", NoKey, Plain)                                       \
    COLUMN(Value, float, "value", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(GeneralConfig, "general_config", ZUV_GENERAL_CONFIG_COLUMNS)
}  // namespace ZUV::Models::DB
