/*
 * Binds DB::TriggerEvent to Business::TriggerEvent; options, scenes, characters and texts have
 * DAOs of their own.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/TriggerEvent.h"
#include "data/models/db/TriggerEvent.h"

namespace ZUV::Models {

class TriggerEventDao final
    : public Tavlek::Data::ConfigurationDao<TriggerEventDao, DB::TriggerEvent, Business::TriggerEvent> {};

}  // namespace ZUV::Models
