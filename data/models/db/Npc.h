#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per character who can visit the diner; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_NPC_COLUMNS(COLUMN)                                                \
    COLUMN(NpcId, std::int32_t, "npc_id", PrimaryKey, Plain)                   \
    COLUMN(UnlockDinerLevel, std::int32_t, "unlock_diner_level", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(Npc, "npc", ZUV_NPC_COLUMNS)
}  // namespace ZUV::Models::DB
