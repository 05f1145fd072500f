/*
 * Entity made from the event reward columns; UserData points to the next one.
 */
#pragma once
#include "data/models/db/EventReward.h"

namespace ZUV::Business {

class EventReward final {
    ZUV_ENTITY(EventReward, ZUV_EVENT_REWARD_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
