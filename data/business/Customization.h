/*
 * Entity made from the customization columns; UserCustomization and UserCustomizationSpot point to
 * it.
 */
#pragma once
#include "data/models/db/Customization.h"

namespace ZUV::Business {

class Customization final {
    ZUV_ENTITY(Customization, ZUV_CUSTOMIZATION_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
