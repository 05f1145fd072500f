#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per shop gacha of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_SHOP_GACHA_COLUMNS(COLUMN)                                                      \
    COLUMN(ShopGachaId, std::int32_t, "shop_gacha_id", PrimaryKey, Plain)                        \
    COLUMN(Energy, std::int32_t, "energy", NoKey, OnChange)                                      \
    COLUMN(EnergyRefreshRemainTime, std::int32_t, "energy_refresh_remain_time", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserShopGacha, "user_shop_gacha", ZUV_USER_SHOP_GACHA_COLUMNS)
}  // namespace ZUV::Models::DB
