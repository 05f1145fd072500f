/*
 * Hands ConfigurationDao the starter pack's record and entity types, with itself first so that
 * each DAO has its own base.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/StarterPackConfig.h"
#include "data/models/db/StarterPackConfig.h"

namespace ZUV::Models {

class StarterPackConfigDao final
    : public Tavlek::Data::ConfigurationDao<StarterPackConfigDao, DB::StarterPackConfig, Business::StarterPackConfig> {};

}  // namespace ZUV::Models
