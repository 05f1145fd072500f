/*
 * Joins DB::Tag and Business::Tag through ConfigurationDao and adds nothing itself.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/Tag.h"
#include "data/models/db/Tag.h"

namespace ZUV::Models {

class TagDao final : public Tavlek::Data::ConfigurationDao<TagDao, DB::Tag, Business::Tag> {};

}  // namespace ZUV::Models
