#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserBuff.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_BUFF_MEMBERS(MEMBER)                         \
    MEMBER(LastUpdateTime, float, Plain)                      \
    MEMBER(Buff, std::shared_ptr<ZUV::Business::Buff>, Plain)

namespace ZUV::Business {

class UserBuff final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserBuff, ZUV_USER_BUFF_COLUMNS, ZUV_USER_BUFF_MEMBERS)
};

}  // namespace ZUV::Business
