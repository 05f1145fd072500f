#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"
#include "data/models/db/TextColumns.h"

// One row per game object and text type; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_OTHER_TEXT_COLUMNS(COLUMN)                                    \
    COLUMN(OtherTextId, std::int32_t, "other_text_id", PrimaryKey, Plain) \
    COLUMN(OtherTextType, std::string, "other_text_type", Indexed, Plain) \
    COLUMN(ReferenceId, std::int32_t, "reference_id", Indexed, Plain)     \
    ZUV_TEXT_COLUMNS(COLUMN)

namespace ZUV::Models::DB {
ZUV_RECORD(OtherText, "other_text", ZUV_OTHER_TEXT_COLUMNS)
}  // namespace ZUV::Models::DB
