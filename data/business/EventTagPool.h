/*
 * Entity whose members come from the event tag pool columns alone.
 */
#pragma once
#include "data/models/db/EventTagPool.h"

namespace ZUV::Business {

class EventTagPool final {
    ZUV_ENTITY(EventTagPool, ZUV_EVENT_TAG_POOL_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
