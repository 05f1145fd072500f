#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per skill the player can level up; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_PLAYER_SKILL_COLUMNS(COLUMN)                                       \
    COLUMN(PlayerSkillId, std::int32_t, "player_skill_id", PrimaryKey, Plain)  \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)                            \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain) \
    COLUMN(Order, std::int32_t, "order", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(PlayerSkill, "player_skill", ZUV_PLAYER_SKILL_COLUMNS)
}  // namespace ZUV::Models::DB
