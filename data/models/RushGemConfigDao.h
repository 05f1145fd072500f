/*
 * Ties the rush gem record type to its entity type; the inherited ConfigurationDao code does the
 * work.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/RushGemConfig.h"
#include "data/models/db/RushGemConfig.h"

namespace ZUV::Models {

class RushGemConfigDao final
    : public Tavlek::Data::ConfigurationDao<RushGemConfigDao, DB::RushGemConfig, Business::RushGemConfig> {};

}  // namespace ZUV::Models
