#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserCookSpot.h"
#include "data/models/db/UserCookSpot.h"

namespace ZUV::Models {

// Cache keyed by Spot; Create hands the caller's key back.
class UserCookSpotDao final
    : public Tavlek::Data::PlayerDao<UserCookSpotDao, DB::UserCookSpot, Business::UserCookSpot,
                                     Tavlek::Data::KeyedBy<&DB::UserCookSpot::Spot>,
                                     Tavlek::Data::CopyBack<&DB::UserCookSpot::Spot,
                                                            &Business::UserCookSpot::SetSpot>> {};

}  // namespace ZUV::Models
