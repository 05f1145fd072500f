#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/models/db/UserCustomizationSpot.h"

namespace ZUV::Models {

// Cache keyed by UserCustomizationSpotId; Create hands the new row id back.
class UserCustomizationSpotDao final
    : public Tavlek::Data::PlayerDao<UserCustomizationSpotDao, DB::UserCustomizationSpot, Business::UserCustomizationSpot,
                                     Tavlek::Data::KeyedBy<&DB::UserCustomizationSpot::UserCustomizationSpotId>,
                                     Tavlek::Data::CopyBack<&DB::UserCustomizationSpot::UserCustomizationSpotId,
                                                            &Business::UserCustomizationSpot::SetUserCustomizationSpotId>> {};

}  // namespace ZUV::Models
