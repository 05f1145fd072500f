#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserCustomization.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_CUSTOMIZATION_MEMBERS(MEMBER)                                  \
    MEMBER(Customization, std::shared_ptr<ZUV::Business::Customization>, Plain)

namespace ZUV::Business {

class UserCustomization final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserCustomization, ZUV_USER_CUSTOMIZATION_COLUMNS, ZUV_USER_CUSTOMIZATION_MEMBERS)
};

}  // namespace ZUV::Business
