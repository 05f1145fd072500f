#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per refund slot; an empty type and reference 0 mark a free slot.
// Per column: property, type, column name, key, and how the entity notifies.
#define ZUV_USER_REFUND_COLUMNS(COLUMN)                                           \
    COLUMN(UserRefundId, std::int32_t, "user_refund_id", AutoIncrementKey, Plain) \
    COLUMN(RefundType, std::string, "refund_type", NoKey, Plain)                  \
    COLUMN(RefundReferenceId, std::int32_t, "refund_reference_id", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(UserRefund, "user_refund", ZUV_USER_REFUND_COLUMNS)
}  // namespace ZUV::Models::DB
