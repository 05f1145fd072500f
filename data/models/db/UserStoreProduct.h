#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per store product of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_STORE_PRODUCT_COLUMNS(COLUMN)                                  \
    COLUMN(StoreProductId, std::int32_t, "store_product_id", PrimaryKey, Plain) \
    COLUMN(PurchaseCount, std::int32_t, "purchase_count", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserStoreProduct, "user_store_product", ZUV_USER_STORE_PRODUCT_COLUMNS)
}  // namespace ZUV::Models::DB
