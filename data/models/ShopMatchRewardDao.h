/*
 * Pairs DB::ShopMatchReward with Business::ShopMatchReward, keeping match rewards apart from the
 * rows of ShopMatchDao.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ShopMatchReward.h"
#include "data/models/db/ShopMatchReward.h"

namespace ZUV::Models {

class ShopMatchRewardDao final
    : public Tavlek::Data::ConfigurationDao<ShopMatchRewardDao, DB::ShopMatchReward, Business::ShopMatchReward> {};

}  // namespace ZUV::Models
