#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per reward pair of a board set; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_SHOP_MATCH_REWARD_COLUMNS(COLUMN)                                             \
    COLUMN(ShopMatchRewardId, std::int32_t, "ShopMatchRewardId", AutoIncrementKey, Plain) \
    COLUMN(ShopMatchId, std::int32_t, "shop_match_id", NoKey, Plain)                      \
    COLUMN(MatchRewardType, std::string, "match_reward_type", NoKey, Plain)               \
    COLUMN(Rarity, std::int32_t, "rarity", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(ShopMatchReward, "shop_match_reward", ZUV_SHOP_MATCH_REWARD_COLUMNS)
}  // namespace ZUV::Models::DB
