/*
 * Entity made from the inventory level columns; UserData points to the current and next one.
 */
#pragma once
#include "data/models/db/InventoryLevel.h"

namespace ZUV::Business {

class InventoryLevel final {
    ZUV_ENTITY(InventoryLevel, ZUV_INVENTORY_LEVEL_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
