#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserPlayerSkill.h"
#include "data/models/db/UserPlayerSkill.h"

namespace ZUV::Models {

// Cache keyed by PlayerSkillId; Create hands the caller's key back.
class UserPlayerSkillDao final
    : public Tavlek::Data::PlayerDao<UserPlayerSkillDao, DB::UserPlayerSkill, Business::UserPlayerSkill,
                                     Tavlek::Data::KeyedBy<&DB::UserPlayerSkill::PlayerSkillId>,
                                     Tavlek::Data::CopyBack<&DB::UserPlayerSkill::PlayerSkillId,
                                                            &Business::UserPlayerSkill::SetPlayerSkillId>> {};

}  // namespace ZUV::Models
