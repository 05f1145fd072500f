#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ZUV::Business {
class UserRecipe;
}

namespace ZUV::Services {
class UserService;
}

namespace ZUV::Views::RecipeBook {

using UserRecipeList = std::vector<std::shared_ptr<Business::UserRecipe>>;

// The player's ordinary recipes (no event, unlocked by the diner's level) of the tool type, or of every tool type
// when it is empty, in the player's recipe order.
UserRecipeList OrdinaryRecipes(Services::UserService& service, const std::string& toolType);
// Every recipe of the event, whatever its level, in the player's recipe order.
UserRecipeList EventRecipes(Services::UserService& service, int eventId);
// Of the player's recipes, those of events of which at least one recipe is collected.
UserRecipeList StartedEventRecipes(Services::UserService& service);
int CountUnlocked(const UserRecipeList& list);
// The sprite of a tool type's book: "icon_tool_" and the type in lower case.
std::string ToolIconName(const std::string& toolType);
// "collected/all".
std::string ProgressText(const UserRecipeList& list);

}  // namespace ZUV::Views::RecipeBook
