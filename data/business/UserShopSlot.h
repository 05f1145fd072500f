/*
 * Joins a player's stored shop slot to its configuration slot and to the purchase entry on offer
 * there.
 */
#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserShopSlot.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_SHOP_SLOT_MEMBERS(MEMBER)                                         \
    MEMBER(ShopSlot, std::shared_ptr<ZUV::Business::ShopSlot>, Plain)              \
    MEMBER(ShopBuyConfig, std::shared_ptr<ZUV::Business::ShopBuyConfig>, OnChange)

namespace ZUV::Business {

// ShopBuyConfig is OnChange, so observers can follow a new offer, while the ShopSlot pointer is
// Plain.
class UserShopSlot final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserShopSlot, ZUV_USER_SHOP_SLOT_COLUMNS, ZUV_USER_SHOP_SLOT_MEMBERS)
};

}  // namespace ZUV::Business
