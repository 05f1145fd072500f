/*
 * Describes the ingredient table once, as a list macro that applies whatever macro it receives as
 * COLUMN to one column after another, and hands that list to ZUV_RECORD under the table name to
 * declare the Ingredient record.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per ingredient kind in one rarity; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_INGREDIENT_COLUMNS(COLUMN)                                             \
    COLUMN(IngredientId, std::int32_t, "ingredient_id", PrimaryKey, Plain)         \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain)     \
    COLUMN(SortOrder, std::int32_t, "sort_order", NoKey, Plain)                    \
    COLUMN(IngredientType, std::string, "ingredient_type", NoKey, Plain)           \
    COLUMN(Rarity, std::int32_t, "rarity", NoKey, Plain)                           \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)                                \
    COLUMN(RequireDiscoverPattern, bool, "require_discover_pattern", NoKey, Plain) \
    COLUMN(Pattern, std::string, "pattern", NoKey, Plain)                          \
    COLUMN(PatternHeight, std::int32_t, "pattern_height", NoKey, Plain)            \
    COLUMN(PatternWidth, std::int32_t, "pattern_width", NoKey, Plain)              \
    COLUMN(GachaFVGain, std::int32_t, "gacha_fv_gain", NoKey, Plain)               \
    COLUMN(InitQuantity, std::int32_t, "init_quantity", NoKey, Plain)              \
    COLUMN(EventId, std::int32_t, "event_id", NoKey, Plain)

namespace ZUV::Models::DB {
// The list is passed by name without parentheses, so the preprocessor leaves it unexpanded until a
// COLUMN macro is supplied to it. Type and rarity are both NoKey, so the list itself does not
// declare their pair unique; ingredient_id is the only key.
ZUV_RECORD(Ingredient, "ingredient", ZUV_INGREDIENT_COLUMNS)
}  // namespace ZUV::Models::DB
