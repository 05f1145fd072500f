#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per day of the daily-bonus cycle; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_DAILY_BONUS_COLUMNS(COLUMN)                             \
    COLUMN(Day, std::int32_t, "day", PrimaryKey, Plain)             \
    COLUMN(RewardGroup, std::int32_t, "reward_group", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(DailyBonus, "daily_bonus", ZUV_DAILY_BONUS_COLUMNS)
}  // namespace ZUV::Models::DB
