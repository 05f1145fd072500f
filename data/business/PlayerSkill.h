/*
 * Entity made from the player skill columns; UserPlayerSkill points to it.
 */
#pragma once
#include "data/models/db/PlayerSkill.h"

namespace ZUV::Business {

class PlayerSkill final {
    ZUV_ENTITY(PlayerSkill, ZUV_PLAYER_SKILL_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
