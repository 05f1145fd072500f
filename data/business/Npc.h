/*
 * Entity made from the NPC columns; UserData points to the current one.
 */
#pragma once
#include "data/models/db/Npc.h"

namespace ZUV::Business {

class Npc final {
    ZUV_ENTITY(Npc, ZUV_NPC_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
