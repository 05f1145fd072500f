#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per quest an event guest can bring to a seat; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_EVENT_QUEST_COLUMNS(COLUMN)                                        \
    COLUMN(EventQuestId, std::int32_t, "event_quest_id", PrimaryKey, Plain)    \
    COLUMN(FestivalType, std::int32_t, "festival_type", Indexed, Plain)        \
    COLUMN(Seat, std::int32_t, "seat", Indexed, Plain)                         \
    COLUMN(Difficulty, std::int32_t, "difficulty", NoKey, Plain)               \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain) \
    COLUMN(Weight, float, "weight", NoKey, Plain)                              \
    COLUMN(EarnEventPoint, std::int32_t, "earn_event_point", NoKey, Plain)     \
    COLUMN(EarnCoin, std::int32_t, "earn_coin", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(EventQuest, "event_quest", ZUV_EVENT_QUEST_COLUMNS)
}  // namespace ZUV::Models::DB
