/*
 * Entity whose members come from the tag group configuration columns alone.
 */
#pragma once
#include "data/models/db/TagGroupConfig.h"

namespace ZUV::Business {

class TagGroupConfig final {
    ZUV_ENTITY(TagGroupConfig, ZUV_TAG_GROUP_CONFIG_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
