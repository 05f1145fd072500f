/*
 * Joins a player's stored recipe to its configuration: the recipe, two ingredients, the current
 * and next rating, and the tags. Forward declarations suffice for these shared pointers and for
 * the vector of them; reading through one needs the entity's own header.
 */
#pragma once
#include <memory>
#include <vector>

#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserRecipe.h"

// Entity-only members, set by the game-state service and never stored.
#define ZUV_USER_RECIPE_MEMBERS(MEMBER)                                              \
    MEMBER(Recipe, std::shared_ptr<ZUV::Business::Recipe>, Plain)                    \
    MEMBER(Ingredient1, std::shared_ptr<ZUV::Business::Ingredient>, Plain)           \
    MEMBER(Ingredient2, std::shared_ptr<ZUV::Business::Ingredient>, Plain)           \
    MEMBER(CurrentRecipeRating, std::shared_ptr<ZUV::Business::RecipeRating>, Plain) \
    MEMBER(NextRecipeRating, std::shared_ptr<ZUV::Business::RecipeRating>, Plain)    \
    MEMBER(TagList, std::vector<std::shared_ptr<ZUV::Business::Tag>>, Plain)

namespace ZUV::Business {

// The added members are Plain, so refilling TagList or moving to another rating raises no change
// event.
class UserRecipe final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserRecipe, ZUV_USER_RECIPE_COLUMNS, ZUV_USER_RECIPE_MEMBERS)
};

}  // namespace ZUV::Business
