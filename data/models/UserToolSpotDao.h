#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserToolSpot.h"
#include "data/models/db/UserToolSpot.h"

namespace ZUV::Models {

// Cache keyed by UserToolSpotId; Create hands the new row id back.
class UserToolSpotDao final
    : public Tavlek::Data::PlayerDao<UserToolSpotDao, DB::UserToolSpot, Business::UserToolSpot,
                                     Tavlek::Data::KeyedBy<&DB::UserToolSpot::UserToolSpotId>,
                                     Tavlek::Data::CopyBack<&DB::UserToolSpot::UserToolSpotId,
                                                            &Business::UserToolSpot::SetUserToolSpotId>> {};

}  // namespace ZUV::Models
