/*
 * Entity made from the recipe columns; UserRecipe, UserMenuSlot and both challenge recipe entities
 * point to it.
 */
#pragma once
#include "data/models/db/Recipe.h"

namespace ZUV::Business {

class Recipe final {
    ZUV_ENTITY(Recipe, ZUV_RECIPE_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
