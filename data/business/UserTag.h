#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/models/db/UserTag.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_TAG_MEMBERS(MEMBER)                        \
    MEMBER(Tag, std::shared_ptr<ZUV::Business::Tag>, Plain)

namespace ZUV::Business {

class UserTag final {
    ZUV_ENTITY(UserTag, ZUV_USER_TAG_COLUMNS, ZUV_USER_TAG_MEMBERS)
};

}  // namespace ZUV::Business
