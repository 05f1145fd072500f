#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per event seat; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_EVENT_SEAT_COLUMNS(COLUMN)                                         \
    COLUMN(Seat, std::int32_t, "seat", PrimaryKey, Plain)                      \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(EventSeat, "event_seat", ZUV_EVENT_SEAT_COLUMNS)
}  // namespace ZUV::Models::DB
