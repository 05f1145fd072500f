#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per position in a seat's sequence of quest difficulties; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_EVENT_SEQUENCE_COLUMNS(COLUMN)                                              \
    COLUMN(EventSequenceId, std::int32_t, "event_sequence_id", AutoIncrementKey, Plain) \
    COLUMN(Seat, std::int32_t, "seat", Indexed, Plain)                                  \
    COLUMN(FestivalType, std::int32_t, "festival_type", Indexed, Plain)                 \
    COLUMN(Sequence, std::int32_t, "sequence", Indexed, Plain)                          \
    COLUMN(Difficulty, std::int32_t, "difficulty", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(EventSequence, "event_sequence", ZUV_EVENT_SEQUENCE_COLUMNS)
}  // namespace ZUV::Models::DB
