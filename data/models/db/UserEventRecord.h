#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// At most one row per server event: the highest reward level reached.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_EVENT_RECORD_COLUMNS(COLUMN)                                  \
    COLUMN(EventId, std::int32_t, "event_id", PrimaryKey, Plain)               \
    COLUMN(EventRewardLevel, std::int32_t, "event_reward_level", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(UserEventRecord, "user_event_record", ZUV_USER_EVENT_RECORD_COLUMNS)
}  // namespace ZUV::Models::DB
