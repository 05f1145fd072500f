#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per scene step of a trigger event; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_TRIGGER_EVENT_SCENE_COLUMNS(COLUMN)                                                  \
    COLUMN(TriggerEventSceneId, std::int32_t, "trigger_event_scene_id", AutoIncrementKey, Plain) \
    COLUMN(TriggerEventId, std::int32_t, "trigger_event_id", Indexed, Plain)                     \
    COLUMN(SceneType, std::string, "scene_type", Indexed, Plain)                                 \
    COLUMN(MapType, std::string, "map_type", NoKey, Plain)                                       \
    COLUMN(SceneItem, std::string, "scene_item", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(TriggerEventScene, "trigger_event_scene", ZUV_TRIGGER_EVENT_SCENE_COLUMNS)
}  // namespace ZUV::Models::DB
