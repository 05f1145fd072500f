/*
 * Declares the record for the player's general state from one column list, covering balances,
 * levels, countdowns, event progress, session data and popup flags. The last argument of each
 * column decides how observers learn of a write: OnChange columns report a changed value, whereas
 * Plain ones have to be read when needed. A countdown set from 60 to 59 therefore notifies, and
 * setting it to 59 again does not. EventPackEventId is the one column marked EverySet, so
 * assigning the id it already holds still notifies. The column list does not itself express the
 * single-row rule; inserting code has to keep it.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// The single row of the player's general state.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_DATA_COLUMNS(COLUMN)                                                                            \
    COLUMN(UserId, std::int32_t, "user_id", AutoIncrementKey, Plain)                                             \
    COLUMN(Name, std::string, "name", NoKey, Plain)                                                              \
    COLUMN(Gender, std::string, "gender", NoKey, Plain)                                                          \
    COLUMN(UserCoin, std::int32_t, "user_coin", NoKey, OnChange)                                                 \
    COLUMN(UserGem, std::int32_t, "user_gem", NoKey, OnChange)                                                   \
    COLUMN(UserCash, std::int32_t, "user_cash", NoKey, OnChange)                                                 \
    COLUMN(UserMagicPowder, std::int32_t, "user_magic_powder", NoKey, OnChange)                                  \
    COLUMN(ShopBuyRefreshRemainTime, std::int32_t, "shop_buy_refresh_remain_time", NoKey, OnChange)              \
    COLUMN(DinerLevel, std::int32_t, "diner_level", NoKey, OnChange)                                             \
    COLUMN(InventoryLevel, std::int32_t, "inventory_level", NoKey, OnChange)                                     \
    COLUMN(NextShinyRemainCount, std::int32_t, "next_shiny_remain_count", NoKey, OnChangeAs<"ShinyRemainCount">) \
    COLUMN(NpcAppearRemainTime, std::int32_t, "npc_appear_remain_time", NoKey, OnChange)                         \
    COLUMN(CurrentNpcId, std::int32_t, "current_npc_id", NoKey, OnChange)                                        \
    COLUMN(CurrentTriggerEventId, std::int32_t, "current_trigger_event_id", NoKey, OnChange)                     \
    COLUMN(ChefChallengeBubbleShown, bool, "chef_challenge_bubble_shown", NoKey, Plain)                          \
    COLUMN(VideoEventRecoverTime, std::int32_t, "video_event_recover_time", NoKey, OnChange)                     \
    COLUMN(VideoRetryRecoverTime, std::int32_t, "video_retry_recover_time", NoKey, OnChange)                     \
    COLUMN(UserEventPoint, std::int32_t, "user_event_point", NoKey, OnChange)                                    \
    COLUMN(CurrentEventRewardLevel, std::int32_t, "current_event_reward_level", NoKey, OnChange)                 \
    COLUMN(EventPackEventId, std::int32_t, "event_pack_event_id", NoKey, EverySet)                               \
    COLUMN(EventPackRemainTime, std::int32_t, "event_pack_remain_time", NoKey, OnChange)                         \
    COLUMN(EventPackShown, bool, "event_pack_shown", NoKey, Plain)                                               \
    COLUMN(EventPackOneDayLeftShown, bool, "event_pack_one_day_left_shown", NoKey, Plain)                        \
    COLUMN(WeekendPackRemainTime, std::int32_t, "weekend_pack_remain_time", NoKey, OnChange)                     \
    COLUMN(PassiveGemRemainTime, std::int32_t, "passive_gem_remain_time", NoKey, OnChange)                       \
    COLUMN(Inited, bool, "inited", NoKey, Plain)                                                                 \
    COLUMN(LaunchTime, Tavlek::Data::DateTime, "launch_time", NoKey, Plain)                                      \
    COLUMN(LaunchVersion, std::string, "launch_version", NoKey, Plain)                                           \
    COLUMN(GameTime, float, "game_time", NoKey, Plain)                                                           \
    COLUMN(SignOutTime, Tavlek::Data::DateTime, "sign_out_time", NoKey, Plain)                                   \
    COLUMN(ShowDinerLevelUp, bool, "show_diner_level_up", NoKey, Plain)                                          \
    COLUMN(ShowShopRefreshed, bool, "show_shop_refreshed", NoKey, OnChange)                                      \
    COLUMN(DailyBonusLastCollectDay, std::int32_t, "daily_bonus_last_collect_day", NoKey, Plain)                 \
    COLUMN(DailyBonusCooldownTime, std::int32_t, "daily_bonus_cooldown_time", NoKey, OnChange)                   \
    COLUMN(ShowRateUsPanel, bool, "show_rate_us_panel", NoKey, Plain)

namespace ZUV::Models::DB {
// The types in the list are looked up here, where the macro expands, and not at the #define.
// DateTime comes in through TableMacros.h, since neither standard header above declares it, and
// its full qualification lets it resolve inside this namespace. NextShinyRemainCount notifies
// under the name ShinyRemainCount, so an observer has to match that string and not the property
// name. ShowShopRefreshed notifies, but ShowDinerLevelUp and ShowRateUsPanel are Plain, so setting
// either of those wakes no observer. Balances are 32-bit signed: code that adds to UserCoin must
// keep the sum at or below 2,147,483,647.
ZUV_RECORD(UserData, "user_data", ZUV_USER_DATA_COLUMNS)
}  // namespace ZUV::Models::DB
