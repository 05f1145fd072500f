/*
 * Entity whose members come from the trigger event columns alone.
 */
#pragma once
#include "data/models/db/TriggerEvent.h"

namespace ZUV::Business {

class TriggerEvent final {
    ZUV_ENTITY(TriggerEvent, ZUV_TRIGGER_EVENT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
