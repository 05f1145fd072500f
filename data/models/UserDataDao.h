#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserData.h"
#include "data/models/db/UserData.h"

namespace ZUV::Models {

// One cached record; Create hands the new row id back.
class UserDataDao final
    : public Tavlek::Data::PlayerDao<UserDataDao, DB::UserData, Business::UserData,
                                     Tavlek::Data::SingleRow,
                                     Tavlek::Data::CopyBack<&DB::UserData::UserId,
                                                            &Business::UserData::SetUserId>> {};

}  // namespace ZUV::Models
