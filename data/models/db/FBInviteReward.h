#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per milestone of accepted friend invites; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_FB_INVITE_REWARD_COLUMNS(COLUMN)                             \
    COLUMN(InviteCount, std::int32_t, "invite_count", PrimaryKey, Plain) \
    COLUMN(RewardGroup, std::int32_t, "reward_group", NoKey, Plain)      \
    COLUMN(SpecialFrame, std::int32_t, "special_frame", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(FBInviteReward, "fb_invite_reward", ZUV_FB_INVITE_REWARD_COLUMNS)
}  // namespace ZUV::Models::DB
