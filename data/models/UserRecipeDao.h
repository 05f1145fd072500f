#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserRecipe.h"
#include "data/models/db/UserRecipe.h"

namespace ZUV::Models {

// Cache keyed by RecipeId; Create hands the caller's key back.
class UserRecipeDao final
    : public Tavlek::Data::PlayerDao<UserRecipeDao, DB::UserRecipe, Business::UserRecipe,
                                     Tavlek::Data::KeyedBy<&DB::UserRecipe::RecipeId>,
                                     Tavlek::Data::CopyBack<&DB::UserRecipe::RecipeId,
                                                            &Business::UserRecipe::SetRecipeId>> {};

}  // namespace ZUV::Models
