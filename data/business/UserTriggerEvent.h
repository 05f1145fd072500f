#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserTriggerEvent.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_TRIGGER_EVENT_MEMBERS(MEMBER)                                \
    MEMBER(TriggerEvent, std::shared_ptr<ZUV::Business::TriggerEvent>, Plain)

namespace ZUV::Business {

class UserTriggerEvent final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserTriggerEvent, ZUV_USER_TRIGGER_EVENT_COLUMNS, ZUV_USER_TRIGGER_EVENT_MEMBERS)
};

}  // namespace ZUV::Business
