/*
 * Entity made from the user refund columns, without a change event.
 */
#pragma once
#include "data/models/db/UserRefund.h"

namespace ZUV::Business {

class UserRefund final {
    ZUV_ENTITY(UserRefund, ZUV_USER_REFUND_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
