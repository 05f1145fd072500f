/*
 * Entity whose members come from the trigger event scene columns alone.
 */
#pragma once
#include "data/models/db/TriggerEventScene.h"

namespace ZUV::Business {

class TriggerEventScene final {
    ZUV_ENTITY(TriggerEventScene, ZUV_TRIGGER_EVENT_SCENE_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
