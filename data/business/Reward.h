/*
 * Entity whose members come from the reward columns alone.
 */
#pragma once
#include "data/models/db/Reward.h"

namespace ZUV::Business {

class Reward final {
    ZUV_ENTITY(Reward, ZUV_REWARD_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
