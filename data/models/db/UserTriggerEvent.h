#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per trigger event of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_TRIGGER_EVENT_COLUMNS(COLUMN)                                  \
    COLUMN(TriggerEventId, std::int32_t, "trigger_event_id", PrimaryKey, Plain) \
    COLUMN(TriggerCount, std::int32_t, "trigger_count", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserTriggerEvent, "user_trigger_event", ZUV_USER_TRIGGER_EVENT_COLUMNS)
}  // namespace ZUV::Models::DB
