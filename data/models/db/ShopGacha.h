/*
 * Declares the ShopGacha record from a single column list, whose shop_gacha_id is the value that
 * the shop_gacha_id columns of the bonus, config and match tables refer to.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// One row per shop gacha; read only.
// Per column: property, type, column name, key; the entity is plain.
#define ZUV_SHOP_GACHA_COLUMNS(COLUMN)                                               \
    COLUMN(ShopGachaId, std::int32_t, "shop_gacha_id", PrimaryKey, Plain)            \
    COLUMN(GameMode, std::string, "game_mode", NoKey, Plain)                         \
    COLUMN(Step, std::int32_t, "step", NoKey, Plain)                                 \
    COLUMN(RetryStep, std::int32_t, "retry_step", NoKey, Plain)                      \
    COLUMN(RetryCurrencyType, std::string, "retry_currency_type", NoKey, Plain)      \
    COLUMN(RetryCurrencyAmount, std::int32_t, "retry_currency_amount", NoKey, Plain) \
    COLUMN(RefillEnergyTime, std::int32_t, "refill_energy_time", NoKey, Plain)       \
    COLUMN(RefillGem, std::int32_t, "refill_gem", NoKey, Plain)                      \
    COLUMN(EventId, std::int32_t, "event_id", NoKey, Plain)                          \
    COLUMN(EventGachaEnergy, std::int32_t, "event_gacha_energy", NoKey, Plain)       \
    COLUMN(UnlockByToolType, std::string, "unlock_by_tool_type", NoKey, Plain)

namespace ZUV::Models::DB {
// Only the id is a key here, and it is a PrimaryKey rather than an AutoIncrementKey.
// UnlockByToolType is a string like ToolType in the tool table, so it is comparable with that
// column and not with the integer tool_id.
ZUV_RECORD(ShopGacha, "shop_gacha", ZUV_SHOP_GACHA_COLUMNS)
}  // namespace ZUV::Models::DB
