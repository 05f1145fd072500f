#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserFirstOpen.h"
#include "data/models/db/UserFirstOpen.h"

namespace ZUV::Models {

// One cached record; Create hands the new row id back.
// The table holds several rows but the cache holds one record, so the unit of work holds
// at most one first-open row: the rules create rows one by one and commit each save at once.
class UserFirstOpenDao final
    : public Tavlek::Data::PlayerDao<UserFirstOpenDao, DB::UserFirstOpen, Business::UserFirstOpen,
                                     Tavlek::Data::SingleRow,
                                     Tavlek::Data::CopyBack<&DB::UserFirstOpen::UserFirstOpenId,
                                                            &Business::UserFirstOpen::SetUserFirstOpenId>> {};

}  // namespace ZUV::Models
