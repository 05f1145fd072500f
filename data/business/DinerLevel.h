/*
 * Entity made from the diner level columns; UserData points to the current and next one.
 */
#pragma once
#include "data/models/db/DinerLevel.h"

namespace ZUV::Business {

class DinerLevel final {
    ZUV_ENTITY(DinerLevel, ZUV_DINER_LEVEL_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
