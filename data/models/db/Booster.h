#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per item of the booster shop; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_BOOSTER_COLUMNS(COLUMN)                                              \
    COLUMN(BoosterId, std::int32_t, "booster_id", PrimaryKey, Plain)             \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain)   \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)                              \
    COLUMN(Order, std::int32_t, "order", NoKey, Plain)                           \
    COLUMN(RewardGroup, std::int32_t, "reward_group", NoKey, Plain)              \
    COLUMN(BuyCurrencyType, std::string, "buy_currency_type", NoKey, Plain)      \
    COLUMN(BuyCurrencyAmount, std::int32_t, "buy_currency_amount", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(Booster, "booster", ZUV_BOOSTER_COLUMNS)
}  // namespace ZUV::Models::DB
