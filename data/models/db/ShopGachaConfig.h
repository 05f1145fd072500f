#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per pair of ingredients a pattern play can hide; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_SHOP_GACHA_CONFIG_COLUMNS(COLUMN)                                                \
    COLUMN(ShopGachaConfigId, std::int32_t, "shop_gacha_config_id", AutoIncrementKey, Plain) \
    COLUMN(ShopGachaId, std::int32_t, "shop_gacha_id", Indexed, Plain)                       \
    COLUMN(StartDinerLevel, std::int32_t, "start_diner_level", Indexed, Plain)               \
    COLUMN(EndDinerLevel, std::int32_t, "end_diner_level", Indexed, Plain)                   \
    COLUMN(IngredientType1, std::string, "ingredient_type_1", NoKey, Plain)                  \
    COLUMN(IngredientRarity1, std::int32_t, "ingredient_rarity_1", NoKey, Plain)             \
    COLUMN(IngredientQuantity1, std::int32_t, "ingredient_quantity_1", NoKey, Plain)         \
    COLUMN(IngredientType2, std::string, "ingredient_type_2", NoKey, Plain)                  \
    COLUMN(IngredientRarity2, std::int32_t, "ingredient_rarity_2", NoKey, Plain)             \
    COLUMN(IngredientQuantity2, std::int32_t, "ingredient_quantity_2", NoKey, Plain)         \
    COLUMN(Weight, float, "weight", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(ShopGachaConfig, "shop_gacha_config", ZUV_SHOP_GACHA_CONFIG_COLUMNS)
}  // namespace ZUV::Models::DB
