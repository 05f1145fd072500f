#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserStoreProduct.h"
#include "data/models/db/UserStoreProduct.h"

namespace ZUV::Models {

// Cache keyed by StoreProductId; Create hands the caller's key back.
class UserStoreProductDao final
    : public Tavlek::Data::PlayerDao<UserStoreProductDao, DB::UserStoreProduct, Business::UserStoreProduct,
                                     Tavlek::Data::KeyedBy<&DB::UserStoreProduct::StoreProductId>,
                                     Tavlek::Data::CopyBack<&DB::UserStoreProduct::StoreProductId,
                                                            &Business::UserStoreProduct::SetStoreProductId>> {};

}  // namespace ZUV::Models
