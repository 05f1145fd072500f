/*
 * Joins a player's stored starter pack to the store product that sells it, as an observable
 * entity.
 */
#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserStarterPack.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_STARTER_PACK_MEMBERS(MEMBER)                                 \
    MEMBER(LastUpdateTime, float, Plain)                                      \
    MEMBER(StoreProduct, std::shared_ptr<ZUV::Business::StoreProduct>, Plain)

namespace ZUV::Business {

// StoreProduct and LastUpdateTime are Plain, so observers get no signal when the product pointer
// is filled in.
class UserStarterPack final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserStarterPack, ZUV_USER_STARTER_PACK_COLUMNS, ZUV_USER_STARTER_PACK_MEMBERS)
};

}  // namespace ZUV::Business
