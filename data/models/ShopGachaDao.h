/*
 * Connects the ShopGacha record and entity types through ConfigurationDao, with an empty body.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ShopGacha.h"
#include "data/models/db/ShopGacha.h"

namespace ZUV::Models {

class ShopGachaDao final : public Tavlek::Data::ConfigurationDao<ShopGachaDao, DB::ShopGacha, Business::ShopGacha> {};

}  // namespace ZUV::Models
