/*
 * Declares the record of lifetime counters, one-time flags and a cached event level with its start
 * time, all from one column list. Each column here is Plain, so a write to CookCount or
 * FacebookShared raises no notification and a reader has to fetch the current value itself.
 */
#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// The single row of lifetime statistics and one-time flags.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_STATS_COLUMNS(COLUMN)                                                           \
    COLUMN(UserStatsId, std::int32_t, "user_stats_id", AutoIncrementKey, Plain)                  \
    COLUMN(UsedCheat, bool, "used_cheat", NoKey, Plain)                                          \
    COLUMN(WinFoodQuizCount, std::int32_t, "win_food_quiz_count", NoKey, Plain)                  \
    COLUMN(UseMagicPowderCount, std::int32_t, "use_magic_powder_count", NoKey, Plain)            \
    COLUMN(CookCount, std::int32_t, "cook_count", NoKey, Plain)                                  \
    COLUMN(ShinyCookCount, std::int32_t, "shiny_cook_count", NoKey, Plain)                       \
    COLUMN(LevelDishCount, std::int32_t, "level_dish_count", NoKey, Plain)                       \
    COLUMN(FacebookButtonShown, bool, "facebook_button_shown", NoKey, Plain)                     \
    COLUMN(FacebookShared, bool, "facebook_shared", NoKey, Plain)                                \
    COLUMN(CacheEventId, std::int32_t, "cache_event_id", NoKey, Plain)                           \
    COLUMN(CacheEventLevel, std::int32_t, "cache_event_level", NoKey, Plain)                     \
    COLUMN(CacheEventLevelStartTime, std::int64_t, "cache_event_level_start_time", NoKey, Plain) \
    COLUMN(FBInviteOverlayCount, std::int32_t, "fb_invite_overlay_count", NoKey, Plain)          \
    COLUMN(FBInviteAcceptCount, std::int32_t, "fb_invite_accept_count", NoKey, Plain)            \
    COLUMN(HighRatingButtonClicked, bool, "high_rating_button_clicked", NoKey, Plain)

namespace ZUV::Models::DB {
// The quoted column names are separate from the property names: renaming a property leaves the
// stored name alone, while editing the string changes which column the record refers to.
// CacheEventLevelStartTime is the only 64-bit column, so copying it through an int32 variable
// would lose any value above 2,147,483,647.
ZUV_RECORD(UserStats, "user_stats", ZUV_USER_STATS_COLUMNS)
}  // namespace ZUV::Models::DB
