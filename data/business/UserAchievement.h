#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserAchievement.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_ACHIEVEMENT_MEMBERS(MEMBER)                                   \
    MEMBER(Achievement, std::shared_ptr<ZUV::Business::Achievement>, OnChange)

namespace ZUV::Business {

class UserAchievement final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserAchievement, ZUV_USER_ACHIEVEMENT_COLUMNS, ZUV_USER_ACHIEVEMENT_MEMBERS)
};

}  // namespace ZUV::Business
