/*
 * Shows the recipes of one event as a grid of cells and answers which recipe comes before or after
 * a given one. The first Init filters and sorts the player's recipes and makes a cell for each;
 * later calls only refresh the cells. The browsing methods read the same sorted list, so stepping
 * through recipes follows the order in which the cells were made. Build must have set the title
 * and the grid before Init runs.
 */
#include "events/EventRecipePanelView.h"

#include <algorithm>

#include "core/dialogs/PopupLayout.h"
#include "core/views/RecipeBrowsing.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Recipe.h"
#include "data/business/UserRecipe.h"
#include "menus/RecipeElementView.h"
#include "platform/resources/Resources.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void EventRecipePanelView::Init(int eventId) {
    const auto& service = UserService();
    if (!_inited) {
        _inited = true;
        // Entries without a Recipe() are dropped here, which is what lets the sort below
        // dereference it unchecked.
        for (const auto& userRecipe : service->UserRecipeDict().Values())
            if (userRecipe->Recipe() && userRecipe->Recipe()->EventId() == eventId) _availableUserRecipeList.push_back(userRecipe);
        // The stable sort keeps recipes of equal unlock level in dictionary order: levels 3, 1, 3
        // become 1, 3, 3 with the two threes in their earlier order.
        std::ranges::stable_sort(_availableUserRecipeList, std::ranges::less{},
                                 [](const auto& userRecipe) { return userRecipe->Recipe()->UnlockDinerLevel(); });
        for (const auto& userRecipe : _availableUserRecipeList) CreateElementView(userRecipe);
    } else {
        // Each cell is given its own recipe again, so it redraws from current data. Cells that no
        // longer exist leave an empty Ref and are skipped.
        for (const auto& element : _elementList)
            if (element) element->Init(element->UserRecipe());
    }
    EventTitleText->SetText(service->GetOtherText("EventTitleText", eventId));
    BasePanelView::RefreshLanguage();
}

bool EventRecipePanelView::HasPrevRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const {
    return RecipeBrowsing::HasPrev(_availableUserRecipeList, userRecipe);
}

bool EventRecipePanelView::HasNextRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const {
    return RecipeBrowsing::HasNext(_availableUserRecipeList, userRecipe);
}

std::shared_ptr<Business::UserRecipe> EventRecipePanelView::GetPrevRecipe(
    const std::shared_ptr<Business::UserRecipe>& userRecipe) const {
    return RecipeBrowsing::Prev(_availableUserRecipeList, userRecipe);
}

std::shared_ptr<Business::UserRecipe> EventRecipePanelView::GetNextRecipe(
    const std::shared_ptr<Business::UserRecipe>& userRecipe) const {
    return RecipeBrowsing::Next(_availableUserRecipeList, userRecipe);
}

void EventRecipePanelView::CreateElementView(const std::shared_ptr<Business::UserRecipe>& userRecipe) {
    // The prefab at this path must carry a RecipeElementView, because the component is used below
    // without a null check.
    Engine::GameObject* cell = Engine::Resources::Instantiate(RecipeElementView::kResourcePath, ElementGrid.Get());
    cell->SetName("Recipe" + std::to_string(userRecipe->RecipeId()));
    auto* element = cell->GetComponent<RecipeElementView>();
    element->Init(userRecipe);
    _elementList.emplace_back(element);
}

Engine::GameObject* EventRecipePanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("EventRecipePanelView", parent);
    auto* view = screen.root()->AddComponent<EventRecipePanelView>();
    // BuildPopup has to come first: the Board and CloseButton looked up next are children of the
    // content it returns.
    Engine::GameObject* content = BuildPopup(screen, view);
    Engine::UI::RectTransform::Of(content->transform()->Find("Board")->gameObject())->SetSizeDelta({960, 1000});
    Engine::UI::RectTransform::Of(content->transform()->Find("CloseButton")->gameObject())->SetAnchoredPosition({430, 450});
    view->EventTitleText = screen.SizedLabel("EventTitleText", content, {0, 420}, 46, 760);
    // This label has a fixed text and joins UITextList; the title does not, since Init fills it
    // from the event id.
    view->UITextList.emplace_back(screen.SizedLabel("EventRecipePanelText", content, {0, 340}, 34, 820));
    Engine::GameObject* grid = screen.Placed("ElementGrid", content, {0, -60});
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({900, 700});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    // Three columns of 300 with no horizontal gap fill the grid's width of 900 exactly, so column
    // count, cell width and grid width must change together.
    layout->SetCellSize({300, 270});
    layout->SetSpacing({0, 20});
    layout->SetConstraintCount(3);
    view->ElementGrid = grid;
    return screen.root();
}

}  // namespace ZUV::Views
