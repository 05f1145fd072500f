/*
 * Pairs DB::Booster with Business::Booster in ConfigurationDao and relies wholly on the inherited
 * behaviour.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/Booster.h"
#include "data/models/db/Booster.h"

namespace ZUV::Models {

class BoosterDao final : public Tavlek::Data::ConfigurationDao<BoosterDao, DB::Booster, Business::Booster> {};

}  // namespace ZUV::Models
