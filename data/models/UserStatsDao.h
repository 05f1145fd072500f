#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserStats.h"
#include "data/models/db/UserStats.h"

namespace ZUV::Models {

// One cached record; Create hands the new row id back.
class UserStatsDao final
    : public Tavlek::Data::PlayerDao<UserStatsDao, DB::UserStats, Business::UserStats,
                                     Tavlek::Data::SingleRow,
                                     Tavlek::Data::CopyBack<&DB::UserStats::UserStatsId,
                                                            &Business::UserStats::SetUserStatsId>> {};

}  // namespace ZUV::Models
