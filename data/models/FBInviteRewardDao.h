/*
 * Supplies ConfigurationDao with the invite reward's record and entity types and keeps its own
 * body empty.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/FBInviteReward.h"
#include "data/models/db/FBInviteReward.h"

namespace ZUV::Models {

class FBInviteRewardDao final
    : public Tavlek::Data::ConfigurationDao<FBInviteRewardDao, DB::FBInviteReward, Business::FBInviteReward> {};

}  // namespace ZUV::Models
