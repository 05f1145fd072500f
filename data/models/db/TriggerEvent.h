#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per trigger event; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_TRIGGER_EVENT_COLUMNS(COLUMN)                                          \
    COLUMN(TriggerEventId, std::int32_t, "trigger_event_id", PrimaryKey, Plain)    \
    COLUMN(StartDinerLevel, std::int32_t, "start_diner_level", NoKey, Plain)       \
    COLUMN(EndDinerLevel, std::int32_t, "end_diner_level", NoKey, Plain)           \
    COLUMN(TriggerEventType, std::string, "trigger_event_type", NoKey, Plain)      \
    COLUMN(NpcId, std::int32_t, "npc_id", NoKey, Plain)                            \
    COLUMN(InputType, std::string, "input_type", NoKey, Plain)                     \
    COLUMN(InputAmount, std::int32_t, "input_amount", NoKey, Plain)                \
    COLUMN(RewardTriggerCount, std::int32_t, "reward_trigger_count", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(TriggerEvent, "trigger_event", ZUV_TRIGGER_EVENT_COLUMNS)
}  // namespace ZUV::Models::DB
