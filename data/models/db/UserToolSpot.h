#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per tool type; the rules find it by ToolType.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_TOOL_SPOT_COLUMNS(COLUMN)                                             \
    COLUMN(UserToolSpotId, std::int32_t, "user_tool_spot_id", AutoIncrementKey, Plain) \
    COLUMN(ToolType, std::string, "tool_type", NoKey, Plain)                           \
    COLUMN(ToolId, std::int32_t, "tool_id", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserToolSpot, "user_tool_spot", ZUV_USER_TOOL_SPOT_COLUMNS)
}  // namespace ZUV::Models::DB
