/*
 * Entity whose members come from the rush gem configuration columns alone.
 */
#pragma once
#include "data/models/db/RushGemConfig.h"

namespace ZUV::Business {

class RushGemConfig final {
    ZUV_ENTITY(RushGemConfig, ZUV_RUSH_GEM_CONFIG_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
