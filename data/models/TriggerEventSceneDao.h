/*
 * Names DB::TriggerEventScene as record and Business::TriggerEventScene as entity, and otherwise
 * uses ConfigurationDao as inherited.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/TriggerEventScene.h"
#include "data/models/db/TriggerEventScene.h"

namespace ZUV::Models {

class TriggerEventSceneDao final
    : public Tavlek::Data::ConfigurationDao<TriggerEventSceneDao, DB::TriggerEventScene, Business::TriggerEventScene> {};

}  // namespace ZUV::Models
