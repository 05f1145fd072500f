/*
 * Entity whose members come from the shop match reward columns alone.
 */
#pragma once
#include "data/models/db/ShopMatchReward.h"

namespace ZUV::Business {

class ShopMatchReward final {
    ZUV_ENTITY(ShopMatchReward, ZUV_SHOP_MATCH_REWARD_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
