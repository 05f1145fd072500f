#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per slot of the shop's ingredient shelf; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_SHOP_SLOT_COLUMNS(COLUMN)                                          \
    COLUMN(ShopSlotId, std::int32_t, "shop_slot_id", AutoIncrementKey, Plain)  \
    COLUMN(Slot, std::int32_t, "slot", Indexed, Plain)                         \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(ShopSlot, "shop_slot", ZUV_SHOP_SLOT_COLUMNS)
}  // namespace ZUV::Models::DB
