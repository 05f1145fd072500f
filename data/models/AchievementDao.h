/*
 * Binds DB::Achievement records to Business::Achievement entities through ConfigurationDao, adding
 * no code of its own.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/Achievement.h"
#include "data/models/db/Achievement.h"

namespace ZUV::Models {

class AchievementDao final
    : public Tavlek::Data::ConfigurationDao<AchievementDao, DB::Achievement, Business::Achievement> {};

}  // namespace ZUV::Models
