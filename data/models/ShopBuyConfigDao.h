/*
 * Pairs the shop purchase configuration's record and entity types in ConfigurationDao, with no Map
 * declared here.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ShopBuyConfig.h"
#include "data/models/db/ShopBuyConfig.h"

namespace ZUV::Models {

class ShopBuyConfigDao final
    : public Tavlek::Data::ConfigurationDao<ShopBuyConfigDao, DB::ShopBuyConfig, Business::ShopBuyConfig> {};

}  // namespace ZUV::Models
