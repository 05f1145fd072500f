#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per board set of a match gacha; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_SHOP_MATCH_COLUMNS(COLUMN)                                         \
    COLUMN(ShopMatchId, std::int32_t, "shop_match_id", PrimaryKey, Plain)      \
    COLUMN(ShopGachaId, std::int32_t, "shop_gacha_id", Indexed, Plain)         \
    COLUMN(StartDinerLevel, std::int32_t, "start_diner_level", Indexed, Plain) \
    COLUMN(EndDinerLevel, std::int32_t, "end_diner_level", Indexed, Plain)     \
    COLUMN(Weight, float, "weight", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(ShopMatch, "shop_match", ZUV_SHOP_MATCH_COLUMNS)
}  // namespace ZUV::Models::DB
