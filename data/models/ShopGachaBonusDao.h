/*
 * Binds DB::ShopGachaBonus to Business::ShopGachaBonus through ConfigurationDao, with nothing
 * added to the base class.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ShopGachaBonus.h"
#include "data/models/db/ShopGachaBonus.h"

namespace ZUV::Models {

class ShopGachaBonusDao final
    : public Tavlek::Data::ConfigurationDao<ShopGachaBonusDao, DB::ShopGachaBonus, Business::ShopGachaBonus> {};

}  // namespace ZUV::Models
