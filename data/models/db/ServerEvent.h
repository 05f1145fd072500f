#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per server event this version knows; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_SERVER_EVENT_COLUMNS(COLUMN)                              \
    COLUMN(EventId, std::int32_t, "event_id", PrimaryKey, Plain)      \
    COLUMN(FestivalType, std::int32_t, "festival_type", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(ServerEvent, "server_event", ZUV_SERVER_EVENT_COLUMNS)
}  // namespace ZUV::Models::DB
