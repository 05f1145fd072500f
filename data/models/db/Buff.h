#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per timed effect that rewards switch on; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_BUFF_COLUMNS(COLUMN)                               \
    COLUMN(BuffId, std::int32_t, "buff_id", PrimaryKey, Plain) \
    COLUMN(BuffType, std::string, "buff_type", NoKey, Plain)   \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)            \
    COLUMN(BigIcon, std::string, "big_icon", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(Buff, "buff", ZUV_BUFF_COLUMNS)
}  // namespace ZUV::Models::DB
