#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserEventSeat.h"
#include "data/models/db/UserEventSeat.h"

namespace ZUV::Models {

// Cache keyed by Seat; Create hands the caller's key back.
class UserEventSeatDao final
    : public Tavlek::Data::PlayerDao<UserEventSeatDao, DB::UserEventSeat, Business::UserEventSeat,
                                     Tavlek::Data::KeyedBy<&DB::UserEventSeat::Seat>,
                                     Tavlek::Data::CopyBack<&DB::UserEventSeat::Seat,
                                                            &Business::UserEventSeat::SetSeat>> {};

}  // namespace ZUV::Models
