/*
 * Pairs DB::PlayerSkillLevel with Business::PlayerSkillLevel, a separate pairing from the one for
 * PlayerSkill itself.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/PlayerSkillLevel.h"
#include "data/models/db/PlayerSkillLevel.h"

namespace ZUV::Models {

class PlayerSkillLevelDao final
    : public Tavlek::Data::ConfigurationDao<PlayerSkillLevelDao, DB::PlayerSkillLevel, Business::PlayerSkillLevel> {};

}  // namespace ZUV::Models
