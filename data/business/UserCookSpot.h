/*
 * Joins a player's stored cook spot to its configuration spot and its tool, and adds a rush gem
 * count that is not stored.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserCookSpot.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_COOK_SPOT_MEMBERS(MEMBER)                            \
    MEMBER(LastUpdateTime, float, Plain)                              \
    MEMBER(CookSpot, std::shared_ptr<ZUV::Business::CookSpot>, Plain) \
    MEMBER(Tool, std::shared_ptr<ZUV::Business::Tool>, OnChange)      \
    MEMBER(RushGem, std::int32_t, OnChange)

namespace ZUV::Business {

// Tool and RushGem are declared OnChange, so observers can follow them; CookSpot and
// LastUpdateTime are Plain.
class UserCookSpot final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserCookSpot, ZUV_USER_COOK_SPOT_COLUMNS, ZUV_USER_COOK_SPOT_MEMBERS)
};

}  // namespace ZUV::Business
