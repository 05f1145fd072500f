/*
 * Builds the food quiz entity from a column list of its own: the shared head columns, then two
 * reward columns spelled out here. A column added to the record outside the head list reaches the
 * entity once it is added here too.
 */
#pragma once
#include <cstdint>

#include "data/models/db/FoodQuizConfig.h"

// The entity calls match_tag_reward MatchTagRecord; FoodQuizConfigDao::Map copies it across.
#define ZUV_FOOD_QUIZ_CONFIG_ENTITY_COLUMNS(COLUMN)                        \
    ZUV_FOOD_QUIZ_CONFIG_HEAD_COLUMNS(COLUMN)                              \
    COLUMN(MatchTagRecord, std::int32_t, "match_tag_reward", NoKey, Plain) \
    COLUMN(BonusReward, std::int32_t, "bonus_reward", NoKey, Plain)

namespace ZUV::Business {

class FoodQuizConfig final {
    ZUV_ENTITY(FoodQuizConfig, ZUV_FOOD_QUIZ_CONFIG_ENTITY_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
