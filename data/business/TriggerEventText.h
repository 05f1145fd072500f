/*
 * Entity whose members come from the trigger event text columns alone.
 */
#pragma once
#include "data/models/db/TriggerEventText.h"

namespace ZUV::Business {

class TriggerEventText final {
    ZUV_ENTITY(TriggerEventText, ZUV_TRIGGER_EVENT_TEXT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
