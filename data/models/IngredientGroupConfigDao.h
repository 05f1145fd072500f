/*
 * Instantiates ConfigurationDao for ingredient groups, with the DB type as record, the Business
 * type as entity and nothing overridden.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/IngredientGroupConfig.h"
#include "data/models/db/IngredientGroupConfig.h"

namespace ZUV::Models {

class IngredientGroupConfigDao final
    : public Tavlek::Data::ConfigurationDao<IngredientGroupConfigDao, DB::IngredientGroupConfig, Business::IngredientGroupConfig> {};

}  // namespace ZUV::Models
