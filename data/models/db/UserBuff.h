#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per buff of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_BUFF_COLUMNS(COLUMN)                                \
    COLUMN(BuffId, std::int32_t, "buff_id", PrimaryKey, Plain)       \
    COLUMN(BuffAmount, float, "buff_amount", NoKey, OnChange)        \
    COLUMN(RemainTime, std::int32_t, "remain_time", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserBuff, "user_buff", ZUV_USER_BUFF_COLUMNS)
}  // namespace ZUV::Models::DB
