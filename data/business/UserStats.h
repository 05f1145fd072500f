/*
 * Entity made from the user statistics columns, without a change event.
 */
#pragma once
#include "data/models/db/UserStats.h"

namespace ZUV::Business {

class UserStats final {
    ZUV_ENTITY(UserStats, ZUV_USER_STATS_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
