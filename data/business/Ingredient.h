/*
 * Entity made from the ingredient columns; UserIngredient and UserRecipe point to it.
 */
#pragma once
#include "data/models/db/Ingredient.h"

namespace ZUV::Business {

class Ingredient final {
    ZUV_ENTITY(Ingredient, ZUV_INGREDIENT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
