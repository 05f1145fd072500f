/*
 * Entity whose members come from the shop gacha configuration columns alone.
 */
#pragma once
#include "data/models/db/ShopGachaConfig.h"

namespace ZUV::Business {

class ShopGachaConfig final {
    ZUV_ENTITY(ShopGachaConfig, ZUV_SHOP_GACHA_CONFIG_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
