/*
 * Lists the columns of trigger_event_option once, as a macro that applies whatever COLUMN it is
 * handed to each column in turn, then passes that list to ZUV_RECORD to declare the record. A
 * row's identity is its auto-increment id; TriggerEventId is only Indexed, which lets several
 * options belong to one event.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per outcome of a trigger event; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_TRIGGER_EVENT_OPTION_COLUMNS(COLUMN)                                                   \
    COLUMN(TriggerEventOptionId, std::int32_t, "trigger_event_option_id", AutoIncrementKey, Plain) \
    COLUMN(TriggerEventId, std::int32_t, "trigger_event_id", Indexed, Plain)                       \
    COLUMN(Weight, float, "weight", NoKey, Plain)                                                  \
    COLUMN(OptionType, std::string, "option_type", NoKey, Plain)                                   \
    COLUMN(OutputType, std::string, "output_type", NoKey, Plain)                                   \
    COLUMN(OutputReferenceId, std::int32_t, "output_reference_id", NoKey, Plain)                   \
    COLUMN(OutputRating, std::int32_t, "output_rating", NoKey, Plain)                              \
    COLUMN(OutputAmount, float, "output_amount", NoKey, Plain)                                     \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)

namespace ZUV::Models::DB {
// The list goes in by bare name, so ZUV_RECORD can expand it with a COLUMN of its own. Weight and
// OutputAmount are float and can hold a fraction such as 0.5, while OutputRating is a whole
// number.
ZUV_RECORD(TriggerEventOption, "trigger_event_option", ZUV_TRIGGER_EVENT_OPTION_COLUMNS)
}  // namespace ZUV::Models::DB
