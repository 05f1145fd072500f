#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserCustomization.h"
#include "data/models/db/UserCustomization.h"

namespace ZUV::Models {

// Cache keyed by CustomizationId; Create hands the caller's key back.
class UserCustomizationDao final
    : public Tavlek::Data::PlayerDao<UserCustomizationDao, DB::UserCustomization, Business::UserCustomization,
                                     Tavlek::Data::KeyedBy<&DB::UserCustomization::CustomizationId>,
                                     Tavlek::Data::CopyBack<&DB::UserCustomization::CustomizationId,
                                                            &Business::UserCustomization::SetCustomizationId>> {};

}  // namespace ZUV::Models
