/*
 * Binds the ingredient record to the ingredient entity; ConfigurationDao provides whatever callers
 * use here.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/Ingredient.h"
#include "data/models/db/Ingredient.h"

namespace ZUV::Models {

class IngredientDao final
    : public Tavlek::Data::ConfigurationDao<IngredientDao, DB::Ingredient, Business::Ingredient> {};

}  // namespace ZUV::Models
