/*
 * Describes the customization table as a single column list and turns it into the Customization
 * record through ZUV_RECORD. Name, C++ type, column name and key sit together in one entry, so a
 * column is added or retyped in one place. Numbers here are 32-bit integers except BonusAmount,
 * which is a float and can carry a fraction.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per item of the outfit or of the kitchen decoration; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_CUSTOMIZATION_COLUMNS(COLUMN)                                              \
    COLUMN(CustomizationId, std::int32_t, "customization_id", PrimaryKey, Plain)       \
    COLUMN(Order, std::int32_t, "order", Indexed, Plain)                               \
    COLUMN(CustomizationType, std::string, "customization_type", NoKey, Plain)         \
    COLUMN(Theme, std::string, "theme", NoKey, Plain)                                  \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)                                    \
    COLUMN(Default, bool, "default", NoKey, Plain)                                     \
    COLUMN(Location, std::string, "location", NoKey, Plain)                            \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain)         \
    COLUMN(UnlockType, std::string, "unlock_type", NoKey, Plain)                       \
    COLUMN(UnlockCurrencyAmount, std::int32_t, "unlock_currency_amount", NoKey, Plain) \
    COLUMN(UnlockEventId, std::int32_t, "unlock_event_id", NoKey, Plain)               \
    COLUMN(BonusType, std::string, "bonus_type", NoKey, Plain)                         \
    COLUMN(BonusReferenceId, std::int32_t, "bonus_reference_id", NoKey, Plain)         \
    COLUMN(BonusAmount, float, "bonus_amount", NoKey, Plain)                           \
    COLUMN(PetWaitTime, std::int32_t, "pet_wait_time", NoKey, Plain)                   \
    COLUMN(UpdateAchievement, bool, "update_achievement", NoKey, Plain)

namespace ZUV::Models::DB {
// Both "order" and "default" are reserved words in SQL and need quoting in hand-written queries.
// In the list above, every line but the last must end in a backslash, and a // comment inside it
// would swallow the entries after it, because lines are joined before comments are removed.
ZUV_RECORD(Customization, "customization", ZUV_CUSTOMIZATION_COLUMNS)
}  // namespace ZUV::Models::DB
