#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per tag an event's tag challenges can ask for; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_EVENT_TAG_POOL_COLUMNS(COLUMN)                                             \
    COLUMN(EventTagPoolId, std::int32_t, "event_tag_pool_id", AutoIncrementKey, Plain) \
    COLUMN(EventId, std::int32_t, "event_id", Indexed, Plain)                          \
    COLUMN(TagId, std::int32_t, "tag_id", NoKey, Plain)                                \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(EventTagPool, "event_tag_pool", ZUV_EVENT_TAG_POOL_COLUMNS)
}  // namespace ZUV::Models::DB
