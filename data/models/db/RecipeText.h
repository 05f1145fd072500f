#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"
#include "data/models/db/TextColumns.h"

// One row per recipe and text type; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_RECIPE_TEXT_COLUMNS(COLUMN)                                           \
    COLUMN(RecipeTextId, std::int32_t, "recipe_text_id", AutoIncrementKey, Plain) \
    COLUMN(RecipeId, std::int32_t, "recipe_id", Indexed, Plain)                   \
    COLUMN(RecipeTextType, std::string, "recipe_text_type", Indexed, Plain)       \
    ZUV_TEXT_COLUMNS(COLUMN)

namespace ZUV::Models::DB {
ZUV_RECORD(RecipeText, "recipe_text", ZUV_RECIPE_TEXT_COLUMNS)
}  // namespace ZUV::Models::DB
