#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per band of the gem price of a rush; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_RUSH_GEM_CONFIG_COLUMNS(COLUMN)                                 \
    COLUMN(RushGemId, std::int32_t, "rush_gem_id", AutoIncrementKey, Plain) \
    COLUMN(RemainTime, std::int32_t, "remain_time", NoKey, Plain)           \
    COLUMN(SecondPerGem, std::int32_t, "second_per_gem", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(RushGemConfig, "rush_gem", ZUV_RUSH_GEM_CONFIG_COLUMNS)
}  // namespace ZUV::Models::DB
