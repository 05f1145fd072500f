#pragma once
#include "data/models/db/ScheduleNotificationText.h"

// The record's end_diner_level has no member here: no rule reads it.
#define ZUV_SCHEDULE_NOTIFICATION_TEXT_ENTITY_COLUMNS(COLUMN) \
    ZUV_SCHEDULE_NOTIFICATION_TEXT_KEY_COLUMNS(COLUMN)        \
    ZUV_TEXT_COLUMNS(COLUMN)

namespace ZUV::Business {

class ScheduleNotificationText final {
    ZUV_ENTITY(ScheduleNotificationText, ZUV_SCHEDULE_NOTIFICATION_TEXT_ENTITY_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
