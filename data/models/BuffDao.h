/*
 * Instantiates ConfigurationDao for buffs, with DB::Buff as record and Business::Buff as entity.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/Buff.h"
#include "data/models/db/Buff.h"

namespace ZUV::Models {

class BuffDao final : public Tavlek::Data::ConfigurationDao<BuffDao, DB::Buff, Business::Buff> {};

}  // namespace ZUV::Models
