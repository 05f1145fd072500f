/*
 * Entity whose members come from the recipe text columns alone.
 */
#pragma once
#include "data/models/db/RecipeText.h"

namespace ZUV::Business {

class RecipeText final {
    ZUV_ENTITY(RecipeText, ZUV_RECIPE_TEXT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
