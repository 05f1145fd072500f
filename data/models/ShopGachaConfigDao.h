/*
 * Joins DB::ShopGachaConfig and Business::ShopGachaConfig, which are distinct from the ShopGacha
 * types used by ShopGachaDao.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ShopGachaConfig.h"
#include "data/models/db/ShopGachaConfig.h"

namespace ZUV::Models {

class ShopGachaConfigDao final
    : public Tavlek::Data::ConfigurationDao<ShopGachaConfigDao, DB::ShopGachaConfig, Business::ShopGachaConfig> {};

}  // namespace ZUV::Models
