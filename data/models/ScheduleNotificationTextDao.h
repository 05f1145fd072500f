#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ScheduleNotificationText.h"
#include "data/models/db/ScheduleNotificationText.h"

namespace ZUV::Models {

// Map drops end_diner_level, which the entity lacks.
class ScheduleNotificationTextDao final
    : public Tavlek::Data::ConfigurationDao<ScheduleNotificationTextDao, DB::ScheduleNotificationText,
                                            Business::ScheduleNotificationText> {};

}  // namespace ZUV::Models
