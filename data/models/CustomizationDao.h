/*
 * Passes itself, the customization record and the customization entity to ConfigurationDao, and
 * declares no members of its own.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/Customization.h"
#include "data/models/db/Customization.h"

namespace ZUV::Models {

class CustomizationDao final
    : public Tavlek::Data::ConfigurationDao<CustomizationDao, DB::Customization, Business::Customization> {};

}  // namespace ZUV::Models
