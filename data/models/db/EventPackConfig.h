#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per offer pack of a server event; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_EVENT_PACK_CONFIG_COLUMNS(COLUMN)                                                        \
    COLUMN(EventPackConfigId, std::int32_t, "event_pack_config_id", AutoIncrementKey, Plain)         \
    COLUMN(EventId, std::int32_t, "event_id", Indexed, Plain)                                        \
    COLUMN(StoreProductId, std::int32_t, "store_product_id", NoKey, Plain)                           \
    COLUMN(CurrentStarterPackConfigId, std::int32_t, "current_starter_pack_config_id", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(EventPackConfig, "event_pack_config", ZUV_EVENT_PACK_CONFIG_COLUMNS)
}  // namespace ZUV::Models::DB
