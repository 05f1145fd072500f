#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserTutorial.h"
#include "data/models/db/UserTutorial.h"

namespace ZUV::Models {

// Cache keyed by TutorialName; Create hands the new row id back.
class UserTutorialDao final
    : public Tavlek::Data::PlayerDao<UserTutorialDao, DB::UserTutorial, Business::UserTutorial,
                                     Tavlek::Data::KeyedBy<&DB::UserTutorial::TutorialName>,
                                     Tavlek::Data::CopyBack<&DB::UserTutorial::UserTutorialId,
                                                            &Business::UserTutorial::SetUserTutorialId>> {};

}  // namespace ZUV::Models
