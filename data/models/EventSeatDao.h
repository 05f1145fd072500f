/*
 * Connects the event seat record and entity types through ConfigurationDao, without custom
 * mapping.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/EventSeat.h"
#include "data/models/db/EventSeat.h"

namespace ZUV::Models {

class EventSeatDao final : public Tavlek::Data::ConfigurationDao<EventSeatDao, DB::EventSeat, Business::EventSeat> {};

}  // namespace ZUV::Models
