#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// A single row: the starter-pack offer that is current.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_STARTER_PACK_COLUMNS(COLUMN)                                                \
    COLUMN(UserStarterPackId, std::int32_t, "user_starter_pack_id", AutoIncrementKey, Plain) \
    COLUMN(StarterPackConfigId, std::int32_t, "starter_pack_config_id", NoKey, Plain)        \
    COLUMN(ActionType, std::string, "action_type", NoKey, OnChange)                          \
    COLUMN(ActionRemainTime, std::int32_t, "action_remain_time", NoKey, OnChange)            \
    COLUMN(Purchased, bool, "purchased", NoKey, Plain)                                       \
    COLUMN(AutoPopupShown, bool, "auto_popup_shown", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(UserStarterPack, "user_starter_pack", ZUV_USER_STARTER_PACK_COLUMNS)
}  // namespace ZUV::Models::DB
