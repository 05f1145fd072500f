#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per step of the chain of starter packs; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_STARTER_PACK_CONFIG_COLUMNS(COLUMN)                                                       \
    COLUMN(StarterPackConfigId, std::int32_t, "starter_pack_config_id", PrimaryKey, Plain)            \
    COLUMN(StoreProductId, std::int32_t, "store_product_id", NoKey, Plain)                            \
    COLUMN(YesNextStarterPackConfigId, std::int32_t, "yes_next_starter_pack_config_id", NoKey, Plain) \
    COLUMN(NoNextStarterPackConfigId, std::int32_t, "no_next_starter_pack_config_id", NoKey, Plain)   \
    COLUMN(AutoPopup, bool, "auto_popup", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(StarterPackConfig, "starter_pack_config", ZUV_STARTER_PACK_CONFIG_COLUMNS)
}  // namespace ZUV::Models::DB
