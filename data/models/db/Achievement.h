/*
 * Keeps the achievement table's columns in one macro list that applies whatever macro it is given
 * to each column, then hands that list to ZUV_RECORD to produce the Achievement record in
 * ZUV::Models::DB.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per tier of one achievement; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_ACHIEVEMENT_COLUMNS(COLUMN)                                                      \
    COLUMN(AchievementId, std::int32_t, "achievement_id", AutoIncrementKey, Plain)           \
    COLUMN(Order, std::int32_t, "order", NoKey, Plain)                                       \
    COLUMN(AchievementType, std::string, "achievement_type", NoKey, Plain)                   \
    COLUMN(Level, std::int32_t, "level", NoKey, Plain)                                       \
    COLUMN(Amount, std::int32_t, "amount", NoKey, Plain)                                     \
    COLUMN(IOSAchievementId, std::string, "ios_achievement_id", NoKey, Plain)                \
    COLUMN(GooglePlayAchievementId, std::string, "google_play_achievement_id", NoKey, Plain) \
    COLUMN(RewardCurrencyType, std::string, "reward_currency_type", NoKey, Plain)            \
    COLUMN(RewardCurrencyAmount, std::int32_t, "reward_currency_amount", NoKey, Plain)       \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)

namespace ZUV::Models::DB {
// The list is passed by name, without parentheses, so it stays unexpanded until it is given a
// COLUMN macro. "order" is a reserved word in SQL, so a hand-written query on this table must
// quote it.
ZUV_RECORD(Achievement, "achievement", ZUV_ACHIEVEMENT_COLUMNS)
}  // namespace ZUV::Models::DB
