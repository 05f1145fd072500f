/*
 * Entity whose members come from the event pack configuration columns alone.
 */
#pragma once
#include "data/models/db/EventPackConfig.h"

namespace ZUV::Business {

class EventPackConfig final {
    ZUV_ENTITY(EventPackConfig, ZUV_EVENT_PACK_CONFIG_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
