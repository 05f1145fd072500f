#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/models/db/UserEventChallengeRecipe.h"

namespace ZUV::Models {

// Cache keyed by UserEventChallengeRecipeId; Create hands the new row id back.
class UserEventChallengeRecipeDao final
    : public Tavlek::Data::PlayerDao<UserEventChallengeRecipeDao, DB::UserEventChallengeRecipe, Business::UserEventChallengeRecipe,
                                     Tavlek::Data::KeyedBy<&DB::UserEventChallengeRecipe::UserEventChallengeRecipeId>,
                                     Tavlek::Data::CopyBack<&DB::UserEventChallengeRecipe::UserEventChallengeRecipeId,
                                                            &Business::UserEventChallengeRecipe::SetUserEventChallengeRecipeId>> {};

}  // namespace ZUV::Models
