/*
 * Entity with one member per booster column and nothing added to them.
 */
#pragma once
#include "data/models/db/Booster.h"

namespace ZUV::Business {

class Booster final {
    ZUV_ENTITY(Booster, ZUV_BOOSTER_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
