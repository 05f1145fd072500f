/*
 * Declares the StoreProduct record from one column list that holds how a product is shown, what it
 * costs and which reward group it names. The group number has the same type as reward_group in the
 * reward table, where several rows can share it, so one product can stand for several prizes.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per product of the store or offer pack; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_STORE_PRODUCT_COLUMNS(COLUMN)                                             \
    COLUMN(StoreProductId, std::int32_t, "store_product_id", AutoIncrementKey, Plain) \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)                                   \
    COLUMN(StoreType, std::string, "store_type", NoKey, Plain)                        \
    COLUMN(IsConsumable, bool, "is_consumable", NoKey, Plain)                         \
    COLUMN(IPadShow, bool, "ipad_show", NoKey, Plain)                                 \
    COLUMN(IPhoneShow, bool, "iphone_show", NoKey, Plain)                             \
    COLUMN(Order, std::int32_t, "order", NoKey, Plain)                                \
    COLUMN(RewardGroup, std::int32_t, "reward_group", NoKey, Plain)                   \
    COLUMN(PurchaseType, std::string, "purchase_type", NoKey, Plain)                  \
    COLUMN(PurchaseCost, float, "purchase_cost", NoKey, Plain)                        \
    COLUMN(Sku, std::string, "sku", NoKey, Plain)                                     \
    COLUMN(BundleDuration, std::int32_t, "bundle_duration", NoKey, Plain)             \
    COLUMN(BundleValueSku, std::string, "bundle_value_sku", NoKey, Plain)             \
    COLUMN(DiscountText, std::string, "discount_text", NoKey, Plain)

namespace ZUV::Models::DB {
// Property and column names are given separately because one does not follow mechanically from the
// other: IPadShow maps to ipad_show, not i_pad_show. PurchaseCost is a float, so 4.99 is held as
// about 4.9899998.
ZUV_RECORD(StoreProduct, "store_product", ZUV_STORE_PRODUCT_COLUMNS)
}  // namespace ZUV::Models::DB
