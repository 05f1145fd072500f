/*
 * Specialises ConfigurationDao for DB::Reward records and Business::Reward entities, with no extra
 * members.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/Reward.h"
#include "data/models/db/Reward.h"

namespace ZUV::Models {

class RewardDao final : public Tavlek::Data::ConfigurationDao<RewardDao, DB::Reward, Business::Reward> {};

}  // namespace ZUV::Models
