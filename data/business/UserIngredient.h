#pragma once
#include <memory>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserIngredient.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_INGREDIENT_MEMBERS(MEMBER)                               \
    MEMBER(Ingredient, std::shared_ptr<ZUV::Business::Ingredient>, Plain)

namespace ZUV::Business {

class UserIngredient final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserIngredient, ZUV_USER_INGREDIENT_COLUMNS, ZUV_USER_INGREDIENT_MEMBERS)
};

}  // namespace ZUV::Business
