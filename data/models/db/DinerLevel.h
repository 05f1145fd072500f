#pragma once
#include <cstdint>

#include "data/TableMacros.h"

// One row per level of the diner; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_DINER_LEVEL_COLUMNS(COLUMN)                                                          \
    COLUMN(Level, std::int32_t, "level", PrimaryKey, Plain)                                      \
    COLUMN(RewardGroup, std::int32_t, "reward_group", NoKey, Plain)                              \
    COLUMN(NormalGachaEnergy, std::int32_t, "normal_gacha_energy", NoKey, Plain)                 \
    COLUMN(ChefChallengeBubbleNpcId, std::int32_t, "chef_challenge_bubble_npc_id", NoKey, Plain) \
    COLUMN(ChefChallengeNpcId, std::int32_t, "chef_challenge_npc_id", NoKey, Plain)              \
    COLUMN(RecipePoolMaxGachaCount, std::int32_t, "recipe_pool_max_gacha_count", NoKey, Plain)

namespace ZUV::Models::DB {
ZUV_RECORD(DinerLevel, "diner_level", ZUV_DINER_LEVEL_COLUMNS)
}  // namespace ZUV::Models::DB
