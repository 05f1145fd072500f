#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per tag that recipes carry; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_TAG_COLUMNS(COLUMN)                              \
    COLUMN(TagId, std::int32_t, "tag_id", PrimaryKey, Plain) \
    COLUMN(TagType, std::string, "tag_type", NoKey, Plain)   \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(Tag, "tag", ZUV_TAG_COLUMNS)
}  // namespace ZUV::Models::DB
