/*
 * Joins a player's stored gacha row to its configuration gacha and adds a maximum energy that is
 * not stored.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserShopGacha.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_SHOP_GACHA_MEMBERS(MEMBER)                             \
    MEMBER(LastUpdateTime, float, Plain)                                \
    MEMBER(ShopGacha, std::shared_ptr<ZUV::Business::ShopGacha>, Plain) \
    MEMBER(MaxEnergy, std::int32_t, Plain)

namespace ZUV::Business {

// MaxEnergy is Plain like the other added members, so a new maximum does not by itself refresh
// observers.
class UserShopGacha final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserShopGacha, ZUV_USER_SHOP_GACHA_COLUMNS, ZUV_USER_SHOP_GACHA_MEMBERS)
};

}  // namespace ZUV::Business
