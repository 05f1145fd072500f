/*
 * Entity made from the event seat columns; UserEventSeat points to it.
 */
#pragma once
#include "data/models/db/EventSeat.h"

namespace ZUV::Business {

class EventSeat final {
    ZUV_ENTITY(EventSeat, ZUV_EVENT_SEAT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
