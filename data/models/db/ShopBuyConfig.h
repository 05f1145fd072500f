#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per ingredient offer that can fill a shop slot; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_SHOP_BUY_CONFIG_COLUMNS(COLUMN)                                              \
    COLUMN(ShopBuyConfigId, std::int32_t, "shop_buy_config_id", AutoIncrementKey, Plain) \
    COLUMN(Slot, std::int32_t, "slot", Indexed, Plain)                                   \
    COLUMN(StartDinerLevel, std::int32_t, "start_diner_level", NoKey, Plain)             \
    COLUMN(EndDinerLevel, std::int32_t, "end_diner_level", NoKey, Plain)                 \
    COLUMN(IngredientId, std::int32_t, "ingredient_id", NoKey, Plain)                    \
    COLUMN(Quantity, std::int32_t, "quantity", NoKey, Plain)                             \
    COLUMN(UnlockType, std::string, "unlock_type", NoKey, Plain)                         \
    COLUMN(UnlockRequireAmount, std::int32_t, "unlock_require_amount", NoKey, Plain)     \
    COLUMN(Weight, float, "weight", NoKey, Plain)                                        \
    COLUMN(EventId, std::int32_t, "event_id", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(ShopBuyConfig, "shop_buy_config", ZUV_SHOP_BUY_CONFIG_COLUMNS)
}  // namespace ZUV::Models::DB
