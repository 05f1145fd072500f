/*
 * Entity whose members come from the shop match columns alone.
 */
#pragma once
#include "data/models/db/ShopMatch.h"

namespace ZUV::Business {

class ShopMatch final {
    ZUV_ENTITY(ShopMatch, ZUV_SHOP_MATCH_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
