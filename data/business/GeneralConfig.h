/*
 * Entity whose members come from the general configuration columns alone.
 */
#pragma once
#include "data/models/db/GeneralConfig.h"

namespace ZUV::Business {

class GeneralConfig final {
    ZUV_ENTITY(GeneralConfig, ZUV_GENERAL_CONFIG_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
