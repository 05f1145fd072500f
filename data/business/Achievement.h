/*
 * Generates the achievement entity's properties and record mapping from ZUV_ACHIEVEMENT_COLUMNS,
 * with no entity-only members.
 */
#pragma once
#include "data/models/db/Achievement.h"

namespace ZUV::Business {

class Achievement final {
    ZUV_ENTITY(Achievement, ZUV_ACHIEVEMENT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
