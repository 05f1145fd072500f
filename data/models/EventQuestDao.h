/*
 * Pairs the event quest record with its entity; everything callable here is inherited from
 * ConfigurationDao.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/EventQuest.h"
#include "data/models/db/EventQuest.h"

namespace ZUV::Models {

class EventQuestDao final
    : public Tavlek::Data::ConfigurationDao<EventQuestDao, DB::EventQuest, Business::EventQuest> {};

}  // namespace ZUV::Models
