/*
 * Joins DB::CookSpot records and Business::CookSpot entities through ConfigurationDao, with
 * nothing overridden here.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/CookSpot.h"
#include "data/models/db/CookSpot.h"

namespace ZUV::Models {

class CookSpotDao final : public Tavlek::Data::ConfigurationDao<CookSpotDao, DB::CookSpot, Business::CookSpot> {};

}  // namespace ZUV::Models
