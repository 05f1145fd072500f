#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per cook spot of the kitchen; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_COOK_SPOT_COLUMNS(COLUMN)                                                \
    COLUMN(Spot, std::int32_t, "spot", PrimaryKey, Plain)                            \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain)       \
    COLUMN(UnlockType, std::string, "unlock_type", NoKey, Plain)                     \
    COLUMN(UnlockRequireAmount, std::int32_t, "unlock_require_amount", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(CookSpot, "cook_spot", ZUV_COOK_SPOT_COLUMNS)
}  // namespace ZUV::Models::DB
