/*
 * Gives ConfigurationDao the player skill record and entity types, and adds no mapping of its own.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/PlayerSkill.h"
#include "data/models/db/PlayerSkill.h"

namespace ZUV::Models {

class PlayerSkillDao final
    : public Tavlek::Data::ConfigurationDao<PlayerSkillDao, DB::PlayerSkill, Business::PlayerSkill> {};

}  // namespace ZUV::Models
