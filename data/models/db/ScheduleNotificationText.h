#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"
#include "data/models/db/TextColumns.h"

// One row per text of a local notification; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_SCHEDULE_NOTIFICATION_TEXT_KEY_COLUMNS(COLUMN)                                                     \
    COLUMN(ScheduleNotificationTextId, std::int32_t, "schedule_notification_text_id", AutoIncrementKey, Plain) \
    COLUMN(ScheduleNotificationType, std::string, "schedule_notification_type", Indexed, Plain)

#define ZUV_SCHEDULE_NOTIFICATION_TEXT_COLUMNS(COLUMN)                     \
    ZUV_SCHEDULE_NOTIFICATION_TEXT_KEY_COLUMNS(COLUMN)                     \
    COLUMN(EndDinerLevel, std::int32_t, "end_diner_level", Indexed, Plain) \
    ZUV_TEXT_COLUMNS(COLUMN)

namespace ZUV::Models::DB {
ZUV_RECORD(ScheduleNotificationText, "schedule_notification_text", ZUV_SCHEDULE_NOTIFICATION_TEXT_COLUMNS)
}  // namespace ZUV::Models::DB
