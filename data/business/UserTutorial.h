/*
 * Generates a change-notifying entity from the tutorial column list, with no entity-only members
 * added.
 */
#pragma once
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserTutorial.h"

namespace ZUV::Business {

class UserTutorial final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserTutorial, ZUV_USER_TUTORIAL_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
