/*
 * Entity made from the store product columns; UserStarterPack points to it.
 */
#pragma once
#include "data/models/db/StoreProduct.h"

namespace ZUV::Business {

class StoreProduct final {
    ZUV_ENTITY(StoreProduct, ZUV_STORE_PRODUCT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
