#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per effect magic powder can give a dish; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_MAGIC_POWDER_EFFECT_COLUMNS(COLUMN)                                                  \
    COLUMN(MagicPowderEffectId, std::int32_t, "magic_powder_effect_id", AutoIncrementKey, Plain) \
    COLUMN(EffectType, std::string, "effect_type", NoKey, Plain)                                 \
    COLUMN(Amount, float, "amount", NoKey, Plain)                                                \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)                                              \
    COLUMN(Weight, float, "weight", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(MagicPowderEffect, "magic_powder_effect", ZUV_MAGIC_POWDER_EFFECT_COLUMNS)
}  // namespace ZUV::Models::DB
