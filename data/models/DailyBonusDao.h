/*
 * Ties the DB::DailyBonus record type to its Business entity; ConfigurationDao supplies all the
 * behaviour.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/DailyBonus.h"
#include "data/models/db/DailyBonus.h"

namespace ZUV::Models {

class DailyBonusDao final
    : public Tavlek::Data::ConfigurationDao<DailyBonusDao, DB::DailyBonus, Business::DailyBonus> {};

}  // namespace ZUV::Models
