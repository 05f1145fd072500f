/*
 * Entity whose members come from the event sequence columns alone.
 */
#pragma once
#include "data/models/db/EventSequence.h"

namespace ZUV::Business {

class EventSequence final {
    ZUV_ENTITY(EventSequence, ZUV_EVENT_SEQUENCE_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
