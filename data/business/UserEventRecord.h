/*
 * Entity made from the user event record columns, without a change event.
 */
#pragma once
#include "data/models/db/UserEventRecord.h"

namespace ZUV::Business {

class UserEventRecord final {
    ZUV_ENTITY(UserEventRecord, ZUV_USER_EVENT_RECORD_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
