#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserToolSpot.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_TOOL_SPOT_MEMBERS(MEMBER)                       \
    MEMBER(Tool, std::shared_ptr<ZUV::Business::Tool>, OnChange)

namespace ZUV::Business {

class UserToolSpot final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserToolSpot, ZUV_USER_TOOL_SPOT_COLUMNS, ZUV_USER_TOOL_SPOT_MEMBERS)
};

}  // namespace ZUV::Business
