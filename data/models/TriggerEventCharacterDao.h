/*
 * Ties the trigger event character's record and entity types together through ConfigurationDao,
 * with no members declared in the class itself.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/TriggerEventCharacter.h"
#include "data/models/db/TriggerEventCharacter.h"

namespace ZUV::Models {

class TriggerEventCharacterDao final
    : public Tavlek::Data::ConfigurationDao<TriggerEventCharacterDao, DB::TriggerEventCharacter, Business::TriggerEventCharacter> {};

}  // namespace ZUV::Models
