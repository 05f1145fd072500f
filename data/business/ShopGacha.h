/*
 * Entity made from the shop gacha columns; UserShopGacha points to it.
 */
#pragma once
#include "data/models/db/ShopGacha.h"

namespace ZUV::Business {

class ShopGacha final {
    ZUV_ENTITY(ShopGacha, ZUV_SHOP_GACHA_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
