#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per customization type; the rules find it by CustomizationType.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_CUSTOMIZATION_SPOT_COLUMNS(COLUMN)                                                      \
    COLUMN(UserCustomizationSpotId, std::int32_t, "user_customization_spot_id", AutoIncrementKey, Plain) \
    COLUMN(CustomizationType, std::string, "customization_type", Indexed, Plain)                         \
    COLUMN(CustomizationId, std::int32_t, "customization_id", NoKey, OnChange)                           \
    COLUMN(RemainPetWaitTime, std::int32_t, "remain_pet_wait_time", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserCustomizationSpot, "user_customization_spot", ZUV_USER_CUSTOMIZATION_SPOT_COLUMNS)
}  // namespace ZUV::Models::DB
