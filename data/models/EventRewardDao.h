/*
 * Joins DB::EventReward to Business::EventReward through ConfigurationDao and adds no members to
 * the base.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/EventReward.h"
#include "data/models/db/EventReward.h"

namespace ZUV::Models {

class EventRewardDao final
    : public Tavlek::Data::ConfigurationDao<EventRewardDao, DB::EventReward, Business::EventReward> {};

}  // namespace ZUV::Models
