#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserRecipe;
}

namespace ZUV::Views {

// How far one book is collected: its recipes, their shiny forms and their stars.
class RecipeProgressPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RecipeProgressPanelView";
    static constexpr int kSortingOrder = 12;

    Engine::Ref<Engine::UI::Image> CookbookBackground;
    Engine::Ref<Engine::UI::Image> CookbookFrame;
    Engine::Ref<Engine::UI::Image> CookbookIcon;
    Engine::Ref<Engine::UI::Text> CookbookText;
    Engine::Ref<Engine::UI::Text> DescriptionText;
    Engine::Ref<Engine::UI::Image> RecipeProgressBackground;
    Engine::Ref<Engine::GameObject> RecipeProgressCompleteIcon;
    Engine::Ref<Engine::UI::Text> RecipeProgressText;
    Engine::Ref<Engine::UI::Image> ShinyProgressBackground;
    Engine::Ref<Engine::GameObject> ShinyProgressCompleteIcon;
    Engine::Ref<Engine::UI::Text> ShinyRecipeProgressText;
    Engine::Ref<Engine::UI::Image> RatingProgressBackground;
    Engine::Ref<Engine::GameObject> RatingProgressCompleteIcon;
    Engine::Ref<Engine::UI::Text> RatingProgressText;

    // A tool book for a tool type, else an event book for an event id above 0; otherwise the last book stays.
    void Init(const std::string& toolType, int eventId);

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowBook(const std::string& background, const std::string& frame, const std::string& icon,
                  const std::string& title, const std::string& descriptionKey);
    static void ShowLine(Engine::UI::Image* background, Engine::GameObject* completeIcon, Engine::UI::Text* text,
                         int count, int total);

    std::vector<std::shared_ptr<Business::UserRecipe>> _userRecipeList;
};

}  // namespace ZUV::Views
