#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per friend-invite milestone of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_FB_INVITE_REWARD_COLUMNS(COLUMN)                        \
    COLUMN(InviteCount, std::int32_t, "invite_count", PrimaryKey, Plain) \
    COLUMN(InviteState, std::int32_t, "invite_state", NoKey, EverySet)

namespace ZUV::Models::DB {
ZUV_RECORD(UserFBInviteReward, "user_fb_invite_reward", ZUV_USER_FB_INVITE_REWARD_COLUMNS)
}  // namespace ZUV::Models::DB
