#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserBuff.h"
#include "data/models/db/UserBuff.h"

namespace ZUV::Models {

// Cache keyed by BuffId; Create hands the caller's key back.
class UserBuffDao final
    : public Tavlek::Data::PlayerDao<UserBuffDao, DB::UserBuff, Business::UserBuff,
                                     Tavlek::Data::KeyedBy<&DB::UserBuff::BuffId>,
                                     Tavlek::Data::CopyBack<&DB::UserBuff::BuffId,
                                                            &Business::UserBuff::SetBuffId>> {};

}  // namespace ZUV::Models
