#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per level of the ingredient storage; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_INVENTORY_LEVEL_COLUMNS(COLUMN)                                              \
    COLUMN(Level, std::int32_t, "level", PrimaryKey, Plain)                              \
    COLUMN(Count, std::int32_t, "count", NoKey, Plain)                                   \
    COLUMN(UpgradeCurrencyType, std::string, "upgrade_currency_type", NoKey, Plain)      \
    COLUMN(UpgradeCurrencyAmount, std::int32_t, "upgrade_currency_amount", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(InventoryLevel, "inventory_level", ZUV_INVENTORY_LEVEL_COLUMNS)
}  // namespace ZUV::Models::DB
