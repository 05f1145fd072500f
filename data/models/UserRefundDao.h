#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserRefund.h"
#include "data/models/db/UserRefund.h"

namespace ZUV::Models {

// Cache keyed by UserRefundId; Create hands the new row id back.
class UserRefundDao final
    : public Tavlek::Data::PlayerDao<UserRefundDao, DB::UserRefund, Business::UserRefund,
                                     Tavlek::Data::KeyedBy<&DB::UserRefund::UserRefundId>,
                                     Tavlek::Data::CopyBack<&DB::UserRefund::UserRefundId,
                                                            &Business::UserRefund::SetUserRefundId>> {};

}  // namespace ZUV::Models
