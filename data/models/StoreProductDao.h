/*
 * Binds the store product record to its Business entity through ConfigurationDao, without custom
 * mapping.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/StoreProduct.h"
#include "data/models/db/StoreProduct.h"

namespace ZUV::Models {

class StoreProductDao final
    : public Tavlek::Data::ConfigurationDao<StoreProductDao, DB::StoreProduct, Business::StoreProduct> {};

}  // namespace ZUV::Models
