/*
 * Joins the inventory level record and entity types by inheritance from ConfigurationDao, with no
 * added members.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/InventoryLevel.h"
#include "data/models/db/InventoryLevel.h"

namespace ZUV::Models {

class InventoryLevelDao final
    : public Tavlek::Data::ConfigurationDao<InventoryLevelDao, DB::InventoryLevel, Business::InventoryLevel> {};

}  // namespace ZUV::Models
