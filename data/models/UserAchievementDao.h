#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserAchievement.h"
#include "data/models/db/UserAchievement.h"

namespace ZUV::Models {

// Cache keyed by AchievementId; Create hands the new row id back.
class UserAchievementDao final
    : public Tavlek::Data::PlayerDao<UserAchievementDao, DB::UserAchievement, Business::UserAchievement,
                                     Tavlek::Data::KeyedBy<&DB::UserAchievement::AchievementId>,
                                     Tavlek::Data::CopyBack<&DB::UserAchievement::AchievementId,
                                                            &Business::UserAchievement::SetAchievementId>> {};

}  // namespace ZUV::Models
