/*
 * Binds DB::Recipe records to Business::Recipe entities and takes all its behaviour from
 * ConfigurationDao.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/Recipe.h"
#include "data/models/db/Recipe.h"

namespace ZUV::Models {

class RecipeDao final : public Tavlek::Data::ConfigurationDao<RecipeDao, DB::Recipe, Business::Recipe> {};

}  // namespace ZUV::Models
