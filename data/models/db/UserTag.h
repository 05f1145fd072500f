#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per tag of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_TAG_COLUMNS(COLUMN)                              \
    COLUMN(TagId, std::int32_t, "tag_id", PrimaryKey, Plain)      \
    COLUMN(MatchCount, std::int32_t, "match_count", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(UserTag, "user_tag", ZUV_USER_TAG_COLUMNS)
}  // namespace ZUV::Models::DB
