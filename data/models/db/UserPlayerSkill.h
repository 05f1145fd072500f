#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per player skill of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_PLAYER_SKILL_COLUMNS(COLUMN)                                 \
    COLUMN(PlayerSkillId, std::int32_t, "player_skill_id", PrimaryKey, Plain) \
    COLUMN(Level, std::int32_t, "level", NoKey, OnChange)                     \
    COLUMN(IsNew, bool, "is_new", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserPlayerSkill, "user_player_skill", ZUV_USER_PLAYER_SKILL_COLUMNS)
}  // namespace ZUV::Models::DB
