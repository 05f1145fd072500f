#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserTag.h"
#include "data/models/db/UserTag.h"

namespace ZUV::Models {

// Cache keyed by TagId; Create hands the caller's key back.
class UserTagDao final
    : public Tavlek::Data::PlayerDao<UserTagDao, DB::UserTag, Business::UserTag,
                                     Tavlek::Data::KeyedBy<&DB::UserTag::TagId>,
                                     Tavlek::Data::CopyBack<&DB::UserTag::TagId,
                                                            &Business::UserTag::SetTagId>> {};

}  // namespace ZUV::Models
