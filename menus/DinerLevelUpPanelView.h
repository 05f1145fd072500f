/*
 * Declares the level-up panel: the widgets that Build fills in and the sequence then moves, and
 * the paging state over one list of cells. After Init the panel is driven by its routine and its
 * button handlers.
 */
#pragma once
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class UIAnimator;

namespace Engine {
class GameObject;
namespace UI {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class Customization;
class Ingredient;
class Reward;
class Tool;
}  // namespace ZUV::Business

namespace ZUV::Views {

class DinerLevelUpElementView;

// Celebrates a new diner level: its number, chef title, rewards and unlocks in an animated
// sequence; the confirm collects the level's reward and hands over to what follows.
class DinerLevelUpPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/DinerLevelUpPanelView";
    static constexpr int kSortingOrder = 10;
    // Equals the 3 by 2 cells that Build gives the grid room for; the two have to change together.
    static constexpr int kCellsPerPage = 6;

    Engine::Ref<Engine::UI::Image> RotateBg;
    Engine::Ref<Engine::UI::Image> TopBanner;
    Engine::Ref<Engine::UI::Text> TopBannerText;
    // The member has the same name as its type, so the type needs the leading colons.
    Engine::Ref<::UIAnimator> UIAnimator;
    Engine::Ref<Engine::UI::Image> DinerLevelIcon;
    Engine::Ref<Engine::UI::Text> DinerLevelText;
    Engine::Ref<Engine::UI::Text> ChefTitleText;
    // Fades the whole board, whereas PageCanvasGroup fades only the cells inside it.
    Engine::Ref<Engine::UI::CanvasGroup> ElementContainer;
    Engine::Ref<Engine::UI::CanvasGroup> PageCanvasGroup;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::UI::Button> ConfirmButton;
    Engine::Ref<Engine::UI::Button> PrevButton;
    Engine::Ref<Engine::UI::Button> NextButton;

    // The caller shows the panel first; every call builds the cells again.
    void Init();
    void OnConfirmButtonClick();
    void OnPrevButtonClick();
    void OnNextButtonClick();
    void UpdatePrevNextButton();
    void OnBackButtonClick() override;

    const std::vector<Engine::Ref<DinerLevelUpElementView>>& ElementList() const { return _elementList; }
    int CurrentPage() const { return _currentPage; }
    int TotalPage() const { return _totalPage; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    Engine::Routine RewardAnimation();
    DinerLevelUpElementView* CreateElementView(const Business::Reward& reward);
    DinerLevelUpElementView* CreateElementView(int newRecipeCount);
    DinerLevelUpElementView* CreateElementView(const Business::Tool& unlockTool);
    DinerLevelUpElementView* CreateElementView(const Business::Ingredient& unlockIngredient);
    DinerLevelUpElementView* CreateElementView(const Business::Customization& customization);
    DinerLevelUpElementView* NewElementView();
    void ClearElements();
    void BuildElements(int dinerLevel);
    void TrackLevelStats();
    void ShowFollowUp();
    void ReturnToKitchen();
    void ShowPage(int page, bool show);
    void TurnPage();

    // Cells in grid order, which is also page order: the cell at index i is on page i / 6 + 1, so
    // index 7 is on page 2.
    std::vector<Engine::Ref<DinerLevelUpElementView>> _elementList;
    // Set once the effect skeleton is set up, and kept over later calls of Init.
    bool _inited = false;
    // Counts from 1; Init puts it back to 1.
    int _currentPage = 1;
    // Stays 0 when the level brings no cells.
    int _totalPage = 0;
};

}  // namespace ZUV::Views
