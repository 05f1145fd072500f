#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per level of an event's reward ladder; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_EVENT_REWARD_COLUMNS(COLUMN)                                            \
    COLUMN(EventRewardId, std::int32_t, "event_reward_id", AutoIncrementKey, Plain) \
    COLUMN(EventId, std::int32_t, "event_id", Indexed, Plain)                       \
    COLUMN(Level, std::int32_t, "level", NoKey, Plain)                              \
    COLUMN(RequireEventPoint, std::int32_t, "require_event_point", NoKey, Plain)    \
    COLUMN(RewardGroup, std::int32_t, "reward_group", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(EventReward, "event_reward", ZUV_EVENT_REWARD_COLUMNS)
}  // namespace ZUV::Models::DB
