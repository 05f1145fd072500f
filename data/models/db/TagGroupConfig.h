#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per set of three tags shared by the recipes of a group; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_TAG_GROUP_CONFIG_COLUMNS(COLUMN)                       \
    COLUMN(TagGroup, std::int32_t, "tag_group", PrimaryKey, Plain) \
    COLUMN(TagId1, std::int32_t, "tag_id_1", NoKey, Plain)         \
    COLUMN(TagId2, std::int32_t, "tag_id_2", NoKey, Plain)         \
    COLUMN(TagId3, std::int32_t, "tag_id_3", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(TagGroupConfig, "tag_group_config", ZUV_TAG_GROUP_CONFIG_COLUMNS)
}  // namespace ZUV::Models::DB
