/*
 * Declares the Tool record from one column list that joins a tool's unlock condition, its skill
 * and the names of its icon, animator and sounds in a single row. Recipes refer to tools through
 * the string tool_type, while tool_id identifies one row, so a type and an id are not
 * interchangeable.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per tool the player can own; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_TOOL_COLUMNS(COLUMN)                                                     \
    COLUMN(ToolId, std::int32_t, "tool_id", PrimaryKey, Plain)                       \
    COLUMN(ToolType, std::string, "tool_type", NoKey, Plain)                         \
    COLUMN(Rarity, std::int32_t, "rarity", NoKey, Plain)                             \
    COLUMN(Order, std::int32_t, "order", NoKey, Plain)                               \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain)       \
    COLUMN(UnlockType, std::string, "unlock_type", NoKey, Plain)                     \
    COLUMN(UnlockRequireAmount, std::int32_t, "unlock_require_amount", NoKey, Plain) \
    COLUMN(UnlockReferenceId, std::int32_t, "unlock_reference_id", NoKey, Plain)     \
    COLUMN(GachaTime, std::int32_t, "gacha_time", NoKey, Plain)                      \
    COLUMN(ToolSkillType, std::string, "tool_skill_type", NoKey, Plain)              \
    COLUMN(ToolSkillAmount, float, "tool_skill_amount", NoKey, Plain)                \
    COLUMN(AnimatorName, std::string, "animator_name", NoKey, Plain)                 \
    COLUMN(Icon, std::string, "icon", NoKey, Plain)                                  \
    COLUMN(SFXCook, std::string, "sfx_cook", NoKey, Plain)                           \
    COLUMN(SFXRush, std::string, "sfx_rush", NoKey, Plain)                           \
    COLUMN(SFXReady, std::string, "sfx_ready", NoKey, Plain)                         \
    COLUMN(SFXCollect, std::string, "sfx_collect", NoKey, Plain)

namespace ZUV::Models::DB {
// ORDER is a reserved word in SQL, so a handwritten query has to quote the order column. ToolType
// is NoKey, so the list does not declare it unique, and code that looks up by type must allow for
// several rows, for instance one per rarity. ToolSkillAmount is a float, unlike the integer
// UnlockRequireAmount, and can carry fractions.
ZUV_RECORD(Tool, "tool", ZUV_TOOL_COLUMNS)
}  // namespace ZUV::Models::DB
