/*
 * Entity made from the first-open columns, without a change event.
 */
#pragma once
#include "data/models/db/UserFirstOpen.h"

namespace ZUV::Business {

class UserFirstOpen final {
    ZUV_ENTITY(UserFirstOpen, ZUV_USER_FIRST_OPEN_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
