/*
 * Makes a distinct ConfigurationDao type for event sequences, with DB::EventSequence as record and
 * Business::EventSequence as entity.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/EventSequence.h"
#include "data/models/db/EventSequence.h"

namespace ZUV::Models {

class EventSequenceDao final
    : public Tavlek::Data::ConfigurationDao<EventSequenceDao, DB::EventSequence, Business::EventSequence> {};

}  // namespace ZUV::Models
