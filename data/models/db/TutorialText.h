#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"
#include "data/models/db/TextColumns.h"

// One row per tutorial step that shows a text; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_TUTORIAL_TEXT_COLUMNS(COLUMN)                                             \
    COLUMN(TutorialTextId, std::int32_t, "tutorial_text_id", AutoIncrementKey, Plain) \
    COLUMN(TutorialName, std::string, "tutorial_name", Indexed, Plain)                \
    COLUMN(NpcId, std::int32_t, "npc_id", NoKey, Plain)                               \
    ZUV_TEXT_COLUMNS(COLUMN)

namespace ZUV::Models::DB {
ZUV_RECORD(TutorialText, "tutorial_text", ZUV_TUTORIAL_TEXT_COLUMNS)
}  // namespace ZUV::Models::DB
