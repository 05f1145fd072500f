/*
 * Specialises ConfigurationDao for the ToolConfig pair, which is separate from the Tool pair in
 * ToolDao.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ToolConfig.h"
#include "data/models/db/ToolConfig.h"

namespace ZUV::Models {

class ToolConfigDao final
    : public Tavlek::Data::ConfigurationDao<ToolConfigDao, DB::ToolConfig, Business::ToolConfig> {};

}  // namespace ZUV::Models
