#include "menus/RecipeBook.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "data/business/Recipe.h"
#include "data/business/UserData.h"
#include "data/business/UserRecipe.h"
#include "rules/UserService.h"

namespace ZUV::Views::RecipeBook {

UserRecipeList OrdinaryRecipes(Services::UserService& service, const std::string& toolType) {
    const int dinerLevel = service.UserData()->DinerLevel();
    UserRecipeList list;
    for (const auto& userRecipe : service.UserRecipeDict().Values()) {
        const auto& recipe = userRecipe->Recipe();
        if (!recipe || recipe->EventId() != 0 || recipe->UnlockDinerLevel() > dinerLevel) continue;
        if (toolType.empty() || recipe->ToolType() == toolType) list.push_back(userRecipe);
    }
    return list;
}

UserRecipeList EventRecipes(Services::UserService& service, int eventId) {
    UserRecipeList list;
    for (const auto& userRecipe : service.UserRecipeDict().Values())
        if (userRecipe->Recipe() && userRecipe->Recipe()->EventId() == eventId) list.push_back(userRecipe);
    return list;
}

UserRecipeList StartedEventRecipes(Services::UserService& service) {
    std::set<int> started;
    for (const auto& userRecipe : service.UserRecipeDict().Values())
        if (userRecipe->IsUnlocked() && userRecipe->Recipe() && userRecipe->Recipe()->EventId() > 0)
            started.insert(userRecipe->Recipe()->EventId());
    UserRecipeList list;
    for (const auto& userRecipe : service.UserRecipeDict().Values())
        if (userRecipe->Recipe() && started.contains(userRecipe->Recipe()->EventId())) list.push_back(userRecipe);
    return list;
}

int CountUnlocked(const UserRecipeList& list) {
    return static_cast<int>(std::ranges::count_if(list, [](const auto& userRecipe) { return userRecipe->IsUnlocked(); }));
}

std::string ToolIconName(const std::string& toolType) {
    std::string name = "icon_tool_" + toolType;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string ProgressText(const UserRecipeList& list) {
    return std::to_string(CountUnlocked(list)) + "/" + std::to_string(list.size());
}

}  // namespace ZUV::Views::RecipeBook
