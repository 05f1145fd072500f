#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"
#include "data/models/db/TextColumns.h"

// One row per line of a trigger event's dialogue; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_TRIGGER_EVENT_TEXT_COLUMNS(COLUMN)                                                 \
    COLUMN(TriggerEventTextId, std::int32_t, "trigger_event_text_id", AutoIncrementKey, Plain) \
    COLUMN(TriggerEventId, std::int32_t, "trigger_event_id", NoKey, Plain)                     \
    COLUMN(TriggerEventTextType, std::string, "trigger_event_text_type", NoKey, Plain)         \
    ZUV_TEXT_COLUMNS(COLUMN)

namespace ZUV::Models::DB {
ZUV_RECORD(TriggerEventText, "trigger_event_text", ZUV_TRIGGER_EVENT_TEXT_COLUMNS)
}  // namespace ZUV::Models::DB
