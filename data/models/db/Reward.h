#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per prize inside a reward group; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_REWARD_COLUMNS(COLUMN)                                               \
    COLUMN(RewardId, std::int32_t, "reward_id", PrimaryKey, Plain)               \
    COLUMN(RewardGroup, std::int32_t, "reward_group", Indexed, Plain)            \
    COLUMN(RewardType, std::string, "reward_type", NoKey, Plain)                 \
    COLUMN(RewardReferenceId, std::int32_t, "reward_reference_id", NoKey, Plain) \
    COLUMN(RewardAmount, std::int32_t, "reward_amount", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(Reward, "reward", ZUV_REWARD_COLUMNS)
}  // namespace ZUV::Models::DB
