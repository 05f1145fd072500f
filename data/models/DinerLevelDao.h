/*
 * Connects DB::DinerLevel with Business::DinerLevel by template arguments alone, leaving the work
 * to ConfigurationDao.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/DinerLevel.h"
#include "data/models/db/DinerLevel.h"

namespace ZUV::Models {

class DinerLevelDao final
    : public Tavlek::Data::ConfigurationDao<DinerLevelDao, DB::DinerLevel, Business::DinerLevel> {};

}  // namespace ZUV::Models
