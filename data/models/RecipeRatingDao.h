/*
 * Joins the recipe rating record with its entity through ConfigurationDao, without overriding
 * anything here.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/RecipeRating.h"
#include "data/models/db/RecipeRating.h"

namespace ZUV::Models {

class RecipeRatingDao final
    : public Tavlek::Data::ConfigurationDao<RecipeRatingDao, DB::RecipeRating, Business::RecipeRating> {};

}  // namespace ZUV::Models
