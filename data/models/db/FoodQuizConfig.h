#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per food quiz a visiting guest can pose; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_FOOD_QUIZ_CONFIG_HEAD_COLUMNS(COLUMN)                                          \
    COLUMN(FoodQuizConfigId, std::int32_t, "food_quiz_config_id", AutoIncrementKey, Plain) \
    COLUMN(NpcId, std::int32_t, "npc_id", NoKey, Plain)                                    \
    COLUMN(StartDinerLevel, std::int32_t, "start_diner_level", NoKey, Plain)               \
    COLUMN(EndDinerLevel, std::int32_t, "end_diner_level", NoKey, Plain)                   \
    COLUMN(RecipeCount, std::int32_t, "recipe_count", NoKey, Plain)                        \
    COLUMN(RewardCurrencyType, std::string, "reward_currency_type", NoKey, Plain)

#define ZUV_FOOD_QUIZ_CONFIG_COLUMNS(COLUMN)                               \
    ZUV_FOOD_QUIZ_CONFIG_HEAD_COLUMNS(COLUMN)                              \
    COLUMN(MatchTagReward, std::int32_t, "match_tag_reward", NoKey, Plain) \
    COLUMN(BonusReward, std::int32_t, "bonus_reward", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(FoodQuizConfig, "food_quiz_config", ZUV_FOOD_QUIZ_CONFIG_COLUMNS)
}  // namespace ZUV::Models::DB
