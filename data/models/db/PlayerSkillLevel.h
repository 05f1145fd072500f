#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per level of one skill: its effect and its price; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_PLAYER_SKILL_LEVEL_COLUMNS(COLUMN)                                                 \
    COLUMN(PlayerSkillLevelId, std::int32_t, "player_skill_level_id", AutoIncrementKey, Plain) \
    COLUMN(PlayerSkillId, std::int32_t, "player_skill_id", Indexed, Plain)                     \
    COLUMN(Level, std::int32_t, "level", Indexed, Plain)                                       \
    COLUMN(Amount, float, "amount", NoKey, Plain)                                              \
    COLUMN(UpgradeCurrencyType, std::string, "upgrade_currency_type", NoKey, Plain)            \
    COLUMN(UpgradeCurrencyAmount, std::int32_t, "upgrade_currency_amount", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(PlayerSkillLevel, "player_skill_level", ZUV_PLAYER_SKILL_LEVEL_COLUMNS)
}  // namespace ZUV::Models::DB
