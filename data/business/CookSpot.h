/*
 * Entity made from the cook spot columns; UserCookSpot points to it.
 */
#pragma once
#include "data/models/db/CookSpot.h"

namespace ZUV::Business {

class CookSpot final {
    ZUV_ENTITY(CookSpot, ZUV_COOK_SPOT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
