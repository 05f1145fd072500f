#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per tool of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_TOOL_COLUMNS(COLUMN)                          \
    COLUMN(ToolId, std::int32_t, "tool_id", PrimaryKey, Plain) \
    COLUMN(IsUnlocked, bool, "is_unlocked", NoKey, OnChange)   \
    COLUMN(Level, std::int32_t, "level", NoKey, OnChange)      \
    COLUMN(IsNew, bool, "is_new", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserTool, "user_tool", ZUV_USER_TOOL_COLUMNS)
}  // namespace ZUV::Models::DB
