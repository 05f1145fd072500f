#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// The nine slots of the chef challenge.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_CHEF_CHALLENGE_RECIPE_COLUMNS(COLUMN)                                 \
    COLUMN(Slot, std::int32_t, "slot", PrimaryKey, Plain)                              \
    COLUMN(RecipeId, std::int32_t, "recipe_id", NoKey, EverySet)                       \
    COLUMN(Shiny, bool, "shiny", NoKey, EverySet)                                      \
    COLUMN(Completed, bool, "completed", NoKey, EverySet)                              \
    COLUMN(ShowHintRemainTime, std::int32_t, "show_hint_remain_time", NoKey, EverySet)

namespace ZUV::Models::DB {
ZUV_RECORD(UserChefChallengeRecipe, "user_chef_challenge_recipe", ZUV_USER_CHEF_CHALLENGE_RECIPE_COLUMNS)
}  // namespace ZUV::Models::DB
