#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per challenge slot of the chef challenge of a diner level; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_CHEF_CHALLENGE_RECIPE_COLUMNS(COLUMN)                                                    \
    COLUMN(ChefChallengeRecipeId, std::int32_t, "chef_challenge_recipe_id", AutoIncrementKey, Plain) \
    COLUMN(DinerLevel, std::int32_t, "diner_level", Indexed, Plain)                                  \
    COLUMN(Slot, std::int32_t, "slot", Indexed, Plain)                                               \
    COLUMN(ChefChallengeType, std::string, "chef_challenge_type", NoKey, Plain)                      \
    COLUMN(ToolType, std::string, "tool_type", NoKey, Plain)                                         \
    COLUMN(ReferenceId, std::int32_t, "reference_id", NoKey, Plain)                                  \
    COLUMN(Rating, std::int32_t, "rating", NoKey, Plain)                                             \
    COLUMN(CutsceneOrder, std::int32_t, "cutscene_order", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(ChefChallengeRecipe, "chef_challenge_recipe", ZUV_CHEF_CHALLENGE_RECIPE_COLUMNS)
}  // namespace ZUV::Models::DB
