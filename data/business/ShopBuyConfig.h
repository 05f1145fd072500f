/*
 * Entity made from the shop buy configuration columns; UserShopSlot points to it.
 */
#pragma once
#include "data/models/db/ShopBuyConfig.h"

namespace ZUV::Business {

class ShopBuyConfig final {
    ZUV_ENTITY(ShopBuyConfig, ZUV_SHOP_BUY_CONFIG_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
