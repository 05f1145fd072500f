#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "rules/ContentRows.h"

namespace Engine {
class Transform;
namespace UI {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class Ingredient;
class UserCookSpot;
class UserIngredient;
class UserToolSpot;
}  // namespace ZUV::Business

namespace ZUV::Views {

class GachaRecipeIngredientRowView;
class GachaRecipeToolElementView;

// The full-screen panel that starts a cooking on an idle spot: two ingredients of one rarity and
// two types, a tool spot that can cook the pair, and magic powder, free while its buff runs.
class GachaRecipePanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/GachaRecipePanelView";
    static constexpr int TOOL_TYPE_COUNT = 6;
    // Above the animated backdrop, which it shows at depth 5.
    static constexpr int kSortingOrder = 10;

    Engine::Ref<Engine::GameObject> IngredientContainer;
    Engine::Ref<Engine::UI::RectTransform> MagicPowderRect;
    Engine::Ref<Engine::GameObject> SpendMagicPowderContainer;
    Engine::Ref<Engine::UI::Text> MagicPowderCountText;
    Engine::Ref<Engine::GameObject> EnableMagicPowder;
    Engine::Ref<Engine::GameObject> AutoMagicPowderContainer;
    Engine::Ref<Engine::UI::ScrollRect> IngredientScrollRect;
    Engine::Ref<Engine::GameObject> IngredientRowGrid;
    Engine::Ref<Engine::GameObject> ToolElementGrid;
    Engine::Ref<Engine::GameObject> DirectCookButton;
    Engine::Ref<Engine::GameObject> CloseButton;
    Engine::Ref<Engine::GameObject> OpenToolContainerButton;
    Engine::Ref<Engine::GameObject> ToolContainer;
    Engine::Ref<Engine::GameObject> CookButton;
    Engine::Ref<Engine::GameObject> MagicPowderInfoContainer;
    Engine::Ref<Engine::GameObject> MagicPowderInfoContent;
    Engine::Ref<Engine::GameObject> DishInfoContainer;
    Engine::Ref<Engine::GameObject> DishInfoContent;
    Engine::Ref<Engine::UI::Text> CommonInfoDishText;
    Engine::Ref<Engine::UI::Text> RareInfoDishText;
    Engine::Ref<Engine::UI::Text> EpicInfoDishText;
    Engine::Ref<Engine::UI::Text> CommonRarityText;
    Engine::Ref<Engine::UI::Text> RareRarityText;
    Engine::Ref<Engine::UI::Text> EpicRarityText;

    const std::shared_ptr<Business::Ingredient>& Ingredient1() const { return _ingredient1; }
    const std::shared_ptr<Business::Ingredient>& Ingredient2() const { return _ingredient2; }
    const std::shared_ptr<Business::UserToolSpot>& CurrentUserToolSpot() const { return _currentUserToolSpot; }
    const Services::ContentList<Business::UserToolSpot>& UserToolSpotList() const { return _userToolSpotList; }
    const std::vector<Engine::Ref<GachaRecipeIngredientRowView>>& RowList() const { return _rowList; }
    const std::vector<Engine::Ref<GachaRecipeToolElementView>>& ToolList() const { return _toolList; }
    bool WithMagicPowder() const { return _withMagicPowder; }
    bool SpendMagicPowder() const { return _spendMagicPowder; }

    // The caller shows the panel first, for an idle, unlocked spot.
    void Init(std::shared_ptr<Business::UserCookSpot> userCookSpot);
    void SelectIngredient(const std::shared_ptr<Business::UserIngredient>& userIngredient);
    // None hides the cook button.
    void SelectUserToolSpot(std::shared_ptr<Business::UserToolSpot> userToolSpot);
    // Also called by the tutorial when the player continues the magic-powder dialog.
    void ShowMagicPowderContainer();
    void UpdateMagicPowderContainer(bool withMagicPowder, bool spendMagicPowder);
    void HideMagicPowderContainer(bool animated);
    void ResetLayout();
    void UpdateIngredientList();
    void UpdateToolList();
    void StartCooking();
    GachaRecipeIngredientRowView* CreateGachaRecipeIngredientRowView(const std::string& ingredientType);
    GachaRecipeToolElementView* CreateGachaRecipeToolElementView(GachaRecipePanelView* parent);

    void OnOpenToolContainerButtonClick();
    void OnCloseToolContainerButtonClick();
    void OnCookButtonClick();
    void OnDirectCookButtonClick();
    void OnMagicPowderButtonClick();
    void OnMagicPowderInfoButtonClick();
    void OnCloseMagicPowderInfoContainerButtonClick();
    void OnBuyMagicPowderButtonClick();
    void OnDishInfoButtonClick();
    void OnCloseDishInfoContainerButtonClick();

    void Close() override;
    // The dish info box, then the magic-powder info box, then the tool step, then the panel.
    void OnBackButtonClick() override;
    void RefreshLanguage() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // One row per ingredient type in the order of each type's lowest sort order, event rows last.
    void CreateRows();
    // Also fits the scrolled list to the rows shown.
    void ResubscribeRows();
    void UpdateDishInfo();
    // Both ingredients chosen and a spot to cook with.
    bool HasChoices() const;
    bool CanCookOnSpot();
    void OpenInfoBox(Engine::GameObject* container, Engine::GameObject* content);
    Engine::Routine InfoBoxSettle(Engine::Transform* content);
    void MoveMagicPowderBox(float y, bool animated);
    // Clears or replaces `chosen` with X of its type; true when X cleared it.
    bool PickWithinType(std::shared_ptr<Business::Ingredient>& chosen, const std::shared_ptr<Business::Ingredient>& x);

    std::shared_ptr<Business::UserCookSpot> _userCookSpot;
    std::shared_ptr<Business::Ingredient> _ingredient1;
    std::shared_ptr<Business::Ingredient> _ingredient2;
    Services::ContentList<Business::UserToolSpot> _userToolSpotList;
    std::shared_ptr<Business::UserToolSpot> _currentUserToolSpot;
    std::vector<Engine::Ref<GachaRecipeIngredientRowView>> _rowList;
    std::vector<Engine::Ref<GachaRecipeToolElementView>> _toolList;
    bool _inited = false;
    bool _withMagicPowder = false;
    bool _spendMagicPowder = false;
};

}  // namespace ZUV::Views
