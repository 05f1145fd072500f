#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per dish that cooking can produce; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_RECIPE_COLUMNS(COLUMN)                                             \
    COLUMN(RecipeId, std::int32_t, "recipe_id", AutoIncrementKey, Plain)       \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)                            \
    COLUMN(IngredientGroup, std::int32_t, "ingredient_group", NoKey, Plain)    \
    COLUMN(TagGroup, std::int32_t, "tag_group", NoKey, Plain)                  \
    COLUMN(ToolType, std::string, "tool_type", NoKey, Plain)                   \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain) \
    COLUMN(ServeCoin, std::int32_t, "serve_coin", NoKey, Plain)                \
    COLUMN(ShowHintTime, std::int32_t, "show_hint_time", NoKey, Plain)         \
    COLUMN(RequireGemStep, std::int32_t, "require_gem_step", NoKey, Plain)     \
    COLUMN(EventId, std::int32_t, "event_id", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(Recipe, "recipe", ZUV_RECIPE_COLUMNS)
}  // namespace ZUV::Models::DB
