#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserRecipe;
}

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Views {

class RecipeElementView;

// The recipe book of one tool type or one event, as pages of recipe cards.
class RecipePanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RecipePanelView";
    static constexpr int kSortingOrder = 10;
    static constexpr int kElementPerPage = 9;
    static constexpr int kTallElementPerPage = 12;
    // Screens narrower than this share of their height show a fourth row of cards.
    static constexpr float kTallAspect = 0.6f;

    Engine::Ref<Engine::UI::RectTransform> PanelBackgroundRect;
    Engine::Ref<Engine::UI::Image> PanelBackground;
    Engine::Ref<Engine::UI::Text> TitleText;
    Engine::Ref<Engine::UI::CanvasGroup> PageCanvasGroup;
    Engine::Ref<Engine::UI::RectTransform> PageRect;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::GameObject> PrevButton;
    Engine::Ref<Engine::GameObject> NextButton;
    Engine::Ref<Engine::UI::Text> PageText;

    const std::vector<std::shared_ptr<Business::UserRecipe>>& AvailableUserRecipeList() const {
        return _availableUserRecipeList;
    }
    const std::vector<Engine::Ref<RecipeElementView>>& ElementList() const { return _elementList; }
    int ElementPerPage() const { return _elementPerPage; }
    int CurrentPage() const { return _currentPage; }
    int TotalPageCount() const { return _totalPageCount; }

    // A tool book for a tool type, else an event book for an event id above 0; otherwise the last book stays.
    void Init(const std::string& toolType, int eventId);
    void SelectPage(int page);
    void OnPrevButtonClick();
    void OnNextButtonClick();
    void OnBackButtonClick() override;
    void OnProgressButtonClick();
    bool HasPrevRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const;
    bool HasNextRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const;
    // Both wrap around at the ends; a recipe not in the book steps to the last and to the first.
    std::shared_ptr<Business::UserRecipe> GetPrevRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const;
    std::shared_ptr<Business::UserRecipe> GetNextRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const;
    void Close() override;
    void RefreshLanguage() override;

    // The index gives way to the book of the tool type or of the event.
    static void OpenFromIndex(Managers::ViewManager* viewManager, const std::string& toolType, int eventId);
    // Pages of `perPage` cards for `count` recipes; none for none.
    static int PageCount(int count, int perPage);

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    RecipeElementView* CreateElementView(const std::shared_ptr<Business::UserRecipe>& userRecipe);
    void UseTallPages();
    // Turns to `page` with the page sliding in from the side it comes from.
    void TurnPage(int page, float fromX);

    std::vector<std::shared_ptr<Business::UserRecipe>> _availableUserRecipeList;
    std::vector<Engine::Ref<RecipeElementView>> _elementList;
    int _elementPerPage = kElementPerPage;
    int _currentPage = 1;
    int _totalPageCount = 0;
    bool _inited = false;
    std::string _toolType;
    int _eventId = 0;
};

}  // namespace ZUV::Views
