#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per tutorial step, found by its name.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_TUTORIAL_COLUMNS(COLUMN)                                             \
    COLUMN(UserTutorialId, std::int32_t, "user_tutorial_id", AutoIncrementKey, Plain) \
    COLUMN(TutorialName, std::string, "tutorial_name", NoKey, Plain)                  \
    COLUMN(RequireTutorialName, std::string, "require_tutorial_name", NoKey, Plain)   \
    COLUMN(ActionType, std::string, "action_type", NoKey, OnChange)                   \
    COLUMN(Recorded, bool, "recorded", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(UserTutorial, "user_tutorial", ZUV_USER_TUTORIAL_COLUMNS)
}  // namespace ZUV::Models::DB
