/*
 * Entity whose members come from the starter pack configuration columns alone.
 */
#pragma once
#include "data/models/db/StarterPackConfig.h"

namespace ZUV::Business {

class StarterPackConfig final {
    ZUV_ENTITY(StarterPackConfig, ZUV_STARTER_PACK_CONFIG_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
