#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per set of bonus prizes a pattern play can hide; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_SHOP_GACHA_BONUS_COLUMNS(COLUMN)                                               \
    COLUMN(ShopGachaBonusId, std::int32_t, "shop_gacha_bonus_id", AutoIncrementKey, Plain) \
    COLUMN(ShopGachaId, std::int32_t, "shop_gacha_id", Indexed, Plain)                     \
    COLUMN(StartDinerLevel, std::int32_t, "start_diner_level", Indexed, Plain)             \
    COLUMN(EndDinerLevel, std::int32_t, "end_diner_level", Indexed, Plain)                 \
    COLUMN(CurrencyType1, std::string, "currency_type_1", NoKey, Plain)                    \
    COLUMN(CurrencyAmount1, std::int32_t, "currency_amount_1", NoKey, Plain)               \
    COLUMN(CurrencyType2, std::string, "currency_type_2", NoKey, Plain)                    \
    COLUMN(CurrencyAmount2, std::int32_t, "currency_amount_2", NoKey, Plain)               \
    COLUMN(BonusCoinCount, std::int32_t, "bonus_coin_count", NoKey, Plain)                 \
    COLUMN(BonusCoinAmount, std::int32_t, "bonus_coin_amount", NoKey, Plain)               \
    COLUMN(Weight, float, "weight", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(ShopGachaBonus, "shop_gacha_bonus", ZUV_SHOP_GACHA_BONUS_COLUMNS)
}  // namespace ZUV::Models::DB
