#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per shop slot of the content; the rules find it by Slot.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_SHOP_SLOT_COLUMNS(COLUMN)                                             \
    COLUMN(UserShopSlotId, std::int32_t, "user_shop_slot_id", AutoIncrementKey, Plain) \
    COLUMN(Slot, std::int32_t, "slot", Indexed, Plain)                                 \
    COLUMN(IsUnlocked, bool, "is_unlocked", NoKey, OnChange)                           \
    COLUMN(ShopBuyConfigId, std::int32_t, "shop_buy_config_id", NoKey, OnChange)       \
    COLUMN(Purchased, bool, "purchased", NoKey, OnChangeAs<"IsPurchased">)             \
    COLUMN(PriceModifier, float, "price_modifier", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserShopSlot, "user_shop_slot", ZUV_USER_SHOP_SLOT_COLUMNS)
}  // namespace ZUV::Models::DB
