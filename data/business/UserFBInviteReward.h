#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserFBInviteReward.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_FB_INVITE_REWARD_MEMBERS(MEMBER)                                 \
    MEMBER(FBInviteReward, std::shared_ptr<ZUV::Business::FBInviteReward>, Plain)

namespace ZUV::Business {

class UserFBInviteReward final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserFBInviteReward, ZUV_USER_FB_INVITE_REWARD_COLUMNS, ZUV_USER_FB_INVITE_REWARD_MEMBERS)
};

}  // namespace ZUV::Business
