/*
 * Connects DB::TagGroupConfig records with Business::TagGroupConfig entities, leaving all
 * behaviour to the ConfigurationDao base.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/TagGroupConfig.h"
#include "data/models/db/TagGroupConfig.h"

namespace ZUV::Models {

class TagGroupConfigDao final
    : public Tavlek::Data::ConfigurationDao<TagGroupConfigDao, DB::TagGroupConfig, Business::TagGroupConfig> {};

}  // namespace ZUV::Models
