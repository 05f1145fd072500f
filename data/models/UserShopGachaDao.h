#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserShopGacha.h"
#include "data/models/db/UserShopGacha.h"

namespace ZUV::Models {

// Cache keyed by ShopGachaId; Create hands the caller's key back.
class UserShopGachaDao final
    : public Tavlek::Data::PlayerDao<UserShopGachaDao, DB::UserShopGacha, Business::UserShopGacha,
                                     Tavlek::Data::KeyedBy<&DB::UserShopGacha::ShopGachaId>,
                                     Tavlek::Data::CopyBack<&DB::UserShopGacha::ShopGachaId,
                                                            &Business::UserShopGacha::SetShopGachaId>> {};

}  // namespace ZUV::Models
