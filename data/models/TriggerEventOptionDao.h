/*
 * Joins the trigger event option record with its entity, relying on ConfigurationDao and declaring
 * no Map of its own.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/TriggerEventOption.h"
#include "data/models/db/TriggerEventOption.h"

namespace ZUV::Models {

class TriggerEventOptionDao final
    : public Tavlek::Data::ConfigurationDao<TriggerEventOptionDao, DB::TriggerEventOption, Business::TriggerEventOption> {};

}  // namespace ZUV::Models
