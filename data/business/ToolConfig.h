/*
 * Entity whose members come from the tool configuration columns alone.
 */
#pragma once
#include "data/models/db/ToolConfig.h"

namespace ZUV::Business {

class ToolConfig final {
    ZUV_ENTITY(ToolConfig, ZUV_TOOL_CONFIG_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
