/*
 * Connects DB::RecipeText with Business::RecipeText, apart from the recipe rows that RecipeDao
 * handles.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/RecipeText.h"
#include "data/models/db/RecipeText.h"

namespace ZUV::Models {

class RecipeTextDao final
    : public Tavlek::Data::ConfigurationDao<RecipeTextDao, DB::RecipeText, Business::RecipeText> {};

}  // namespace ZUV::Models
