/*
 * Connects trigger event text records with their Business entities through ConfigurationDao,
 * adding no language handling here.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/TriggerEventText.h"
#include "data/models/db/TriggerEventText.h"

namespace ZUV::Models {

class TriggerEventTextDao final
    : public Tavlek::Data::ConfigurationDao<TriggerEventTextDao, DB::TriggerEventText, Business::TriggerEventText> {};

}  // namespace ZUV::Models
