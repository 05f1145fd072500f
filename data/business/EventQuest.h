/*
 * Entity made from the event quest columns; UserEventSeat points to it.
 */
#pragma once
#include "data/models/db/EventQuest.h"

namespace ZUV::Business {

class EventQuest final {
    ZUV_ENTITY(EventQuest, ZUV_EVENT_QUEST_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
