/*
 * Ties DB::EventTagPool records to Business::EventTagPool entities, using ConfigurationDao's
 * behaviour as it stands.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/EventTagPool.h"
#include "data/models/db/EventTagPool.h"

namespace ZUV::Models {

class EventTagPoolDao final
    : public Tavlek::Data::ConfigurationDao<EventTagPoolDao, DB::EventTagPool, Business::EventTagPool> {};

}  // namespace ZUV::Models
