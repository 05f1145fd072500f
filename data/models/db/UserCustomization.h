#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per customization item of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_CUSTOMIZATION_COLUMNS(COLUMN)                                   \
    COLUMN(CustomizationId, std::int32_t, "customization_id", PrimaryKey, Plain) \
    COLUMN(IsUnlocked, bool, "is_unlocked", NoKey, OnChange)                     \
    COLUMN(IsNew, bool, "is_new", NoKey, OnChange)

namespace ZUV::Models::DB {
ZUV_RECORD(UserCustomization, "user_customization", ZUV_USER_CUSTOMIZATION_COLUMNS)
}  // namespace ZUV::Models::DB
