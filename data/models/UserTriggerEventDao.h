#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserTriggerEvent.h"
#include "data/models/db/UserTriggerEvent.h"

namespace ZUV::Models {

// Cache keyed by TriggerEventId; Create hands the caller's key back.
class UserTriggerEventDao final
    : public Tavlek::Data::PlayerDao<UserTriggerEventDao, DB::UserTriggerEvent, Business::UserTriggerEvent,
                                     Tavlek::Data::KeyedBy<&DB::UserTriggerEvent::TriggerEventId>,
                                     Tavlek::Data::CopyBack<&DB::UserTriggerEvent::TriggerEventId,
                                                            &Business::UserTriggerEvent::SetTriggerEventId>> {};

}  // namespace ZUV::Models
