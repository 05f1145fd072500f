/*
 * Entity whose members come from the shop gacha bonus columns alone.
 */
#pragma once
#include "data/models/db/ShopGachaBonus.h"

namespace ZUV::Business {

class ShopGachaBonus final {
    ZUV_ENTITY(ShopGachaBonus, ZUV_SHOP_GACHA_BONUS_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
