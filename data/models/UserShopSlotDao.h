#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserShopSlot.h"
#include "data/models/db/UserShopSlot.h"

namespace ZUV::Models {

// Cache keyed by UserShopSlotId; Create hands the new row id back.
class UserShopSlotDao final
    : public Tavlek::Data::PlayerDao<UserShopSlotDao, DB::UserShopSlot, Business::UserShopSlot,
                                     Tavlek::Data::KeyedBy<&DB::UserShopSlot::UserShopSlotId>,
                                     Tavlek::Data::CopyBack<&DB::UserShopSlot::UserShopSlotId,
                                                            &Business::UserShopSlot::SetUserShopSlotId>> {};

}  // namespace ZUV::Models
