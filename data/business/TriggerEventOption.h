/*
 * Entity whose members come from the trigger event option columns alone.
 */
#pragma once
#include "data/models/db/TriggerEventOption.h"

namespace ZUV::Business {

class TriggerEventOption final {
    ZUV_ENTITY(TriggerEventOption, ZUV_TRIGGER_EVENT_OPTION_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
