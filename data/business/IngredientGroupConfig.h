/*
 * Entity whose members come from the ingredient group configuration columns alone.
 */
#pragma once
#include "data/models/db/IngredientGroupConfig.h"

namespace ZUV::Business {

class IngredientGroupConfig final {
    ZUV_ENTITY(IngredientGroupConfig, ZUV_INGREDIENT_GROUP_CONFIG_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
