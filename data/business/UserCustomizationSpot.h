/*
 * Joins a player's stored customization spot to the configuration customization it shows, as an
 * observable entity.
 */
#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserCustomizationSpot.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_CUSTOMIZATION_SPOT_MEMBERS(MEMBER)                             \
    MEMBER(LastUpdateTime, float, Plain)                                        \
    MEMBER(Customization, std::shared_ptr<ZUV::Business::Customization>, Plain)

namespace ZUV::Business {

// The added members are both Plain, so a screen should not wait for a change event from
// Customization or LastUpdateTime.
class UserCustomizationSpot final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserCustomizationSpot, ZUV_USER_CUSTOMIZATION_SPOT_COLUMNS, ZUV_USER_CUSTOMIZATION_SPOT_MEMBERS)
};

}  // namespace ZUV::Business
