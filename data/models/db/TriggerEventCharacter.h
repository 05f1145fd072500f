#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per character on stage in a scene step; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_TRIGGER_EVENT_CHARACTER_COLUMNS(COLUMN)                                                      \
    COLUMN(TriggerEventCharacterId, std::int32_t, "trigger_event_character_id", AutoIncrementKey, Plain) \
    COLUMN(TriggerEventId, std::int32_t, "trigger_event_id", Indexed, Plain)                             \
    COLUMN(SceneType, std::string, "scene_type", Indexed, Plain)                                         \
    COLUMN(CharacterType, std::string, "chracter_type", NoKey, Plain)                                    \
    COLUMN(NpcId, std::int32_t, "npc_id", NoKey, Plain)                                                  \
    COLUMN(AnimationName, std::string, "animation_name", NoKey, Plain)                                   \
    COLUMN(Spot, std::string, "spot", NoKey, Plain)                                                      \
    COLUMN(Facing, std::string, "facing", NoKey, Plain)                                                  \
    COLUMN(MoveIn, bool, "move_in", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(TriggerEventCharacter, "trigger_event_character", ZUV_TRIGGER_EVENT_CHARACTER_COLUMNS)
}  // namespace ZUV::Models::DB
