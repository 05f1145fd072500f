#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per challenge slot of a quest; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_EVENT_CHALLENGE_RECIPE_COLUMNS(COLUMN)                                                     \
    COLUMN(EventChallengeRecipeId, std::int32_t, "event_challenge_recipe_id", AutoIncrementKey, Plain) \
    COLUMN(EventQuestId, std::int32_t, "event_quest_id", Indexed, Plain)                               \
    COLUMN(Slot, std::int32_t, "slot", Indexed, Plain)                                                 \
    COLUMN(ChefChallengeType, std::string, "chef_challenge_type", NoKey, Plain)                        \
    COLUMN(ToolType, std::string, "tool_type", NoKey, Plain)                                           \
    COLUMN(Rating, std::int32_t, "rating", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(EventChallengeRecipe, "event_challenge_recipe", ZUV_EVENT_CHALLENGE_RECIPE_COLUMNS)
}  // namespace ZUV::Models::DB
