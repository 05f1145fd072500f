#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserIngredient.h"
#include "data/models/db/UserIngredient.h"

namespace ZUV::Models {

// Cache keyed by IngredientId; Create hands the caller's key back.
class UserIngredientDao final
    : public Tavlek::Data::PlayerDao<UserIngredientDao, DB::UserIngredient, Business::UserIngredient,
                                     Tavlek::Data::KeyedBy<&DB::UserIngredient::IngredientId>,
                                     Tavlek::Data::CopyBack<&DB::UserIngredient::IngredientId,
                                                            &Business::UserIngredient::SetIngredientId>> {};

}  // namespace ZUV::Models
