#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserEventRecord.h"
#include "data/models/db/UserEventRecord.h"

namespace ZUV::Models {

// Cache keyed by EventId; Create hands the caller's key back.
class UserEventRecordDao final
    : public Tavlek::Data::PlayerDao<UserEventRecordDao, DB::UserEventRecord, Business::UserEventRecord,
                                     Tavlek::Data::KeyedBy<&DB::UserEventRecord::EventId>,
                                     Tavlek::Data::CopyBack<&DB::UserEventRecord::EventId,
                                                            &Business::UserEventRecord::SetEventId>> {};

}  // namespace ZUV::Models
