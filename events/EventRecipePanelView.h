#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserRecipe;
}

namespace ZUV::Views {

class RecipeElementView;

// The player's recipes of one event in unlock order; while shown, also the list that the recipe details
// browse through.
class EventRecipePanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/EventRecipePanelView";

    Engine::Ref<Engine::UI::Text> EventTitleText;
    Engine::Ref<Engine::GameObject> ElementGrid;

    const std::vector<std::shared_ptr<Business::UserRecipe>>& AvailableUserRecipeList() const {
        return _availableUserRecipeList;
    }
    const std::vector<Engine::Ref<RecipeElementView>>& ElementList() const { return _elementList; }

    // The list is made for the event of the first call and kept; later calls refresh its cells.
    void Init(int eventId);
    bool HasPrevRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const;
    bool HasNextRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const;
    // Both wrap around at the ends; a recipe not in the list steps to the last and to the first.
    std::shared_ptr<Business::UserRecipe> GetPrevRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const;
    std::shared_ptr<Business::UserRecipe> GetNextRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElementView(const std::shared_ptr<Business::UserRecipe>& userRecipe);

    std::vector<std::shared_ptr<Business::UserRecipe>> _availableUserRecipeList;
    std::vector<Engine::Ref<RecipeElementView>> _elementList;
    bool _inited = false;
};

}  // namespace ZUV::Views
