/*
 * Entity made from the shop slot columns; UserShopSlot points to it.
 */
#pragma once
#include "data/models/db/ShopSlot.h"

namespace ZUV::Business {

class ShopSlot final {
    ZUV_ENTITY(ShopSlot, ZUV_SHOP_SLOT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
