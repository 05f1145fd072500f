#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserTool.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_TOOL_MEMBERS(MEMBER)                         \
    MEMBER(Tool, std::shared_ptr<ZUV::Business::Tool>, Plain)

namespace ZUV::Business {

class UserTool final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserTool, ZUV_USER_TOOL_COLUMNS, ZUV_USER_TOOL_MEMBERS)
};

}  // namespace ZUV::Business
