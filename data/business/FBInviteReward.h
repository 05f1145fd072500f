/*
 * Entity made from the invite reward columns; UserFBInviteReward points to it.
 */
#pragma once
#include "data/models/db/FBInviteReward.h"

namespace ZUV::Business {

class FBInviteReward final {
    ZUV_ENTITY(FBInviteReward, ZUV_FB_INVITE_REWARD_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
