#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserFBInviteReward.h"
#include "data/models/db/UserFBInviteReward.h"

namespace ZUV::Models {

// Cache keyed by InviteCount; Create assigns InviteState back through its setter.
class UserFBInviteRewardDao final
    : public Tavlek::Data::PlayerDao<UserFBInviteRewardDao, DB::UserFBInviteReward, Business::UserFBInviteReward,
                                     Tavlek::Data::KeyedBy<&DB::UserFBInviteReward::InviteCount>,
                                     Tavlek::Data::CopyBack<&DB::UserFBInviteReward::InviteState,
                                                            &Business::UserFBInviteReward::SetInviteState>> {};

}  // namespace ZUV::Models
