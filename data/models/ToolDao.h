/*
 * Pairs DB::Tool with Business::Tool through ConfigurationDao, with no overrides.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/Tool.h"
#include "data/models/db/Tool.h"

namespace ZUV::Models {

class ToolDao final : public Tavlek::Data::ConfigurationDao<ToolDao, DB::Tool, Business::Tool> {};

}  // namespace ZUV::Models
