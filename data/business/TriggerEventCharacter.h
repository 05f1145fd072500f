/*
 * Entity whose members come from the trigger event character columns alone.
 */
#pragma once
#include "data/models/db/TriggerEventCharacter.h"

namespace ZUV::Business {

class TriggerEventCharacter final {
    ZUV_ENTITY(TriggerEventCharacter, ZUV_TRIGGER_EVENT_CHARACTER_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
