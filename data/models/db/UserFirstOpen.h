#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per first-open analytics event; the rules find it by StatsType.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_FIRST_OPEN_COLUMNS(COLUMN)                                              \
    COLUMN(UserFirstOpenId, std::int32_t, "user_first_open_id", AutoIncrementKey, Plain) \
    COLUMN(StatsType, std::string, "stats_type", NoKey, Plain)                           \
    COLUMN(Opened, bool, "opened", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(UserFirstOpen, "user_first_open", ZUV_USER_FIRST_OPEN_COLUMNS)
}  // namespace ZUV::Models::DB
