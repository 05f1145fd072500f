#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserStarterPack.h"
#include "data/models/db/UserStarterPack.h"

namespace ZUV::Models {

// Cache keyed by UserStarterPackId; Create hands the new row id back.
class UserStarterPackDao final
    : public Tavlek::Data::PlayerDao<UserStarterPackDao, DB::UserStarterPack, Business::UserStarterPack,
                                     Tavlek::Data::KeyedBy<&DB::UserStarterPack::UserStarterPackId>,
                                     Tavlek::Data::CopyBack<&DB::UserStarterPack::UserStarterPackId,
                                                            &Business::UserStarterPack::SetUserStarterPackId>> {};

}  // namespace ZUV::Models
