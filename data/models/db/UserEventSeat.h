#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per event seat of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_EVENT_SEAT_COLUMNS(COLUMN)                               \
    COLUMN(Seat, std::int32_t, "seat", PrimaryKey, Plain)                 \
    COLUMN(Sequence, std::int32_t, "sequence", NoKey, Plain)              \
    COLUMN(EventId, std::int32_t, "event_id", NoKey, Plain)               \
    COLUMN(EventQuestId, std::int32_t, "event_quest_id", NoKey, OnChange) \
    COLUMN(GuestId, std::int32_t, "guest_id", NoKey, OnChange)            \
    COLUMN(ActionType, std::string, "action_type", NoKey, EverySet)       \
    COLUMN(RemainTime, std::int32_t, "remain_time", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserEventSeat, "user_event_seat", ZUV_USER_EVENT_SEAT_COLUMNS)
}  // namespace ZUV::Models::DB
