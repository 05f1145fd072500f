/*
 * Pairs DB::GeneralConfig with Business::GeneralConfig through ConfigurationDao, with no lookup or
 * mapping added here.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/GeneralConfig.h"
#include "data/models/db/GeneralConfig.h"

namespace ZUV::Models {

class GeneralConfigDao final
    : public Tavlek::Data::ConfigurationDao<GeneralConfigDao, DB::GeneralConfig, Business::GeneralConfig> {};

}  // namespace ZUV::Models
