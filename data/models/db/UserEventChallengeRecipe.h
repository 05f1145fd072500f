#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per event seat and dish slot; the rules find it by (Seat, Slot).
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_EVENT_CHALLENGE_RECIPE_COLUMNS(COLUMN)                                                         \
    COLUMN(UserEventChallengeRecipeId, std::int32_t, "user_event_challenge_recipe_id", AutoIncrementKey, Plain) \
    COLUMN(Seat, std::int32_t, "seat", Indexed, Plain)                                                          \
    COLUMN(Slot, std::int32_t, "slot", Indexed, Plain)                                                          \
    COLUMN(EventQuestId, std::int32_t, "event_quest_id", NoKey, EverySet)                                       \
    COLUMN(ToolType, std::string, "tool_type", NoKey, EverySet)                                                 \
    COLUMN(TagId, std::int32_t, "tag_id", NoKey, EverySet)                                                      \
    COLUMN(RecipeId, std::int32_t, "recipe_id", NoKey, EverySet)                                                \
    COLUMN(Shiny, bool, "shiny", NoKey, EverySet)                                                               \
    COLUMN(Completed, bool, "completed", NoKey, EverySet)                                                       \
    COLUMN(ShowHintRemainTime, std::int32_t, "show_hint_remain_time", NoKey, EverySet)

namespace ZUV::Models::DB {
ZUV_RECORD(UserEventChallengeRecipe, "user_event_challenge_recipe", ZUV_USER_EVENT_CHALLENGE_RECIPE_COLUMNS)
}  // namespace ZUV::Models::DB
