#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per achievement type; the rules find it by AchievementType.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_ACHIEVEMENT_COLUMNS(COLUMN)                                               \
    COLUMN(AchievementId, std::int32_t, "achievement_id", AutoIncrementKey, Plain)         \
    COLUMN(AchievementType, std::string, "achievement_type", NoKey, Plain)                 \
    COLUMN(Level, std::int32_t, "level", NoKey, OnChange)                                  \
    COLUMN(Amount, std::int32_t, "amount", NoKey, OnChange)                                \
    COLUMN(SocialAchievementSubmitted, bool, "social_achievement_submitted", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(UserAchievement, "user_achievement", ZUV_USER_ACHIEVEMENT_COLUMNS)
}  // namespace ZUV::Models::DB
