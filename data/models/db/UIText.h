#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"
#include "data/models/db/TextColumns.h"

// One row per screen text; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_UI_TEXT_COLUMNS(COLUMN)                                       \
    COLUMN(UITextId, std::int32_t, "ui_text_id", AutoIncrementKey, Plain) \
    COLUMN(UITextName, std::string, "ui_text_name", Indexed, Plain)       \
    ZUV_TEXT_COLUMNS(COLUMN)

namespace ZUV::Models::DB {
ZUV_RECORD(UIText, "ui_text", ZUV_UI_TEXT_COLUMNS)
}  // namespace ZUV::Models::DB
