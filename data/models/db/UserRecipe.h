/*
 * Declares the player's progress on a recipe as one record, built by expanding a single column
 * list. RecipeId is a PrimaryKey and not an auto-increment one, so the row is addressed by the
 * recipe's own id and a second row for the same recipe would clash.
 */
#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per recipe of the content.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_RECIPE_COLUMNS(COLUMN)                                                 \
    COLUMN(RecipeId, std::int32_t, "recipe_id", PrimaryKey, Plain)                      \
    COLUMN(FV, std::int32_t, "fv", NoKey, OnChange)                                     \
    COLUMN(GachaCount, std::int32_t, "gacha_count", NoKey, Plain)                       \
    COLUMN(RecipePoolGachaCount, std::int32_t, "recipe_pool_gacha_count", NoKey, Plain) \
    COLUMN(Rating, std::int32_t, "rating", NoKey, OnChange)                             \
    COLUMN(ShowHint, bool, "show_hint", NoKey, OnChange)                                \
    COLUMN(IsUnlocked, bool, "is_unlocked", NoKey, OnChange)                            \
    COLUMN(ShinyDiscovered, bool, "shiny_discovered", NoKey, OnChange)                  \
    COLUMN(IsNew, bool, "is_new", NoKey, OnChange)                                      \
    COLUMN(GemStep, std::int32_t, "gem_step", NoKey, OnChange)

namespace ZUV::Models::DB {
// GachaCount and RecipePoolGachaCount are the only Plain columns besides the key, so raising
// either tells no observer. IsUnlocked and IsNew notify separately: code that writes both in turn
// lets observers see the first change before the second is made.
ZUV_RECORD(UserRecipe, "user_recipe", ZUV_USER_RECIPE_COLUMNS)
}  // namespace ZUV::Models::DB
