/*
 * Entity made from the recipe rating columns; UserRecipe points to the current and next one.
 */
#pragma once
#include "data/models/db/RecipeRating.h"

namespace ZUV::Business {

class RecipeRating final {
    ZUV_ENTITY(RecipeRating, ZUV_RECIPE_RATING_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
