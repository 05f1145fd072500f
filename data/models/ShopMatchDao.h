/*
 * Makes ConfigurationDao work on DB::ShopMatch records and Business::ShopMatch entities, unchanged
 * otherwise.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ShopMatch.h"
#include "data/models/db/ShopMatch.h"

namespace ZUV::Models {

class ShopMatchDao final : public Tavlek::Data::ConfigurationDao<ShopMatchDao, DB::ShopMatch, Business::ShopMatch> {};

}  // namespace ZUV::Models
