#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/models/db/UserChefChallengeRecipe.h"

namespace ZUV::Models {

// Cache keyed by Slot; Create hands the caller's key back.
class UserChefChallengeRecipeDao final
    : public Tavlek::Data::PlayerDao<UserChefChallengeRecipeDao, DB::UserChefChallengeRecipe, Business::UserChefChallengeRecipe,
                                     Tavlek::Data::KeyedBy<&DB::UserChefChallengeRecipe::Slot>,
                                     Tavlek::Data::CopyBack<&DB::UserChefChallengeRecipe::Slot,
                                                            &Business::UserChefChallengeRecipe::SetSlot>> {};

}  // namespace ZUV::Models
