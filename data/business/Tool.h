/*
 * Entity made from the tool columns; UserCookSpot points to it.
 */
#pragma once
#include "data/models/db/Tool.h"

namespace ZUV::Business {

class Tool final {
    ZUV_ENTITY(Tool, ZUV_TOOL_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
