/*
 * Specialises ConfigurationDao for event packs, from DB::EventPackConfig record to
 * Business::EventPackConfig entity, with an empty body.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/EventPackConfig.h"
#include "data/models/db/EventPackConfig.h"

namespace ZUV::Models {

class EventPackConfigDao final
    : public Tavlek::Data::ConfigurationDao<EventPackConfigDao, DB::EventPackConfig, Business::EventPackConfig> {};

}  // namespace ZUV::Models
