/*
 * Ties DB::ShopSlot records to Business::ShopSlot entities, with ConfigurationDao supplying the
 * behaviour.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ShopSlot.h"
#include "data/models/db/ShopSlot.h"

namespace ZUV::Models {

class ShopSlotDao final : public Tavlek::Data::ConfigurationDao<ShopSlotDao, DB::ShopSlot, Business::ShopSlot> {};

}  // namespace ZUV::Models
