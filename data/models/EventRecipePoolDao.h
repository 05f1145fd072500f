/*
 * Binds the event recipe pool record and entity types together, with all behaviour inherited from
 * ConfigurationDao.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/EventRecipePool.h"
#include "data/models/db/EventRecipePool.h"

namespace ZUV::Models {

class EventRecipePoolDao final
    : public Tavlek::Data::ConfigurationDao<EventRecipePoolDao, DB::EventRecipePool, Business::EventRecipePool> {};

}  // namespace ZUV::Models
