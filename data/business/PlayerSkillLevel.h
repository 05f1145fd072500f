/*
 * Entity made from the player skill level columns; UserPlayerSkill points to the current and next
 * one.
 */
#pragma once
#include "data/models/db/PlayerSkillLevel.h"

namespace ZUV::Business {

class PlayerSkillLevel final {
    ZUV_ENTITY(PlayerSkillLevel, ZUV_PLAYER_SKILL_LEVEL_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
