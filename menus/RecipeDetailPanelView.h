#pragma once
#include <memory>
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
class UserChefChallengeRecipe;
class UserEventChallengeRecipe;
class UserRecipe;
}  // namespace ZUV::Business

namespace ZUV::Views {

// One recipe: its dish, region, stars, price, ingredients and tool, and its progress to the next star; from a
// book it steps through that book, from a challenge slot it offers the hidden recipe's hint for gems.
class RecipeDetailPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RecipeDetailPanelView";
    static constexpr int kSortingOrder = 12;

    Engine::Ref<Engine::UI::Image> RecipeDish;
    Engine::Ref<Engine::UI::Image> RecipeFlag;
    Engine::Ref<Engine::UI::Image> RecipeIcon;
    Engine::Ref<Engine::UI::Text> RegionText;
    Engine::Ref<Engine::UI::Text> RecipeNameText;
    std::vector<Engine::Ref<Engine::UI::Image>> RatingStarList;
    Engine::Ref<Engine::GameObject> LockedContainer;
    Engine::Ref<Engine::GameObject> IngredientContainer;
    Engine::Ref<Engine::GameObject> RushShowHintContainer;
    Engine::Ref<Engine::GameObject> UnlockedContainer;
    Engine::Ref<Engine::UI::Image> IngredientIcon1;
    Engine::Ref<Engine::UI::Image> IngredientIcon2;
    Engine::Ref<Engine::UI::Image> ToolIcon;
    Engine::Ref<Engine::UI::Text> ShowHintRemainTimeText;
    Engine::Ref<Engine::UI::Text> ShowHintGemAmountText;
    Engine::Ref<Engine::UI::Text> RecipePriceText;
    Engine::Ref<Engine::GameObject> FVProgressContainer;
    Engine::Ref<Engine::UI::Text> FVProgressText;
    Engine::Ref<Engine::UI::Image> FVProgress;
    Engine::Ref<Engine::GameObject> GemProgressContainer;
    Engine::Ref<Engine::UI::Text> GemProgressText;
    Engine::Ref<Engine::UI::Image> GemProgress;
    Engine::Ref<Engine::GameObject> PrevButton;
    Engine::Ref<Engine::GameObject> NextButton;

    const std::shared_ptr<Business::UserRecipe>& UserRecipe() const { return _userRecipe; }
    int ShowHintGem() const { return _showHintGem; }

    // A book's card passes (recipe, true, none, none); a challenge slot passes itself and false.
    void Init(std::shared_ptr<Business::UserRecipe> userRecipe, bool showPrevNext,
              std::shared_ptr<Business::UserChefChallengeRecipe> userChefChallengeRecipe,
              std::shared_ptr<Business::UserEventChallengeRecipe> userEventChallengeRecipe);
    void OnShowHintChanged();
    void OnShowHintRemainTimeChanged();
    void UpdateProgress();
    void RefreshPrevNextButton(bool showPrevNext);
    void OnIngredient1ButtonClick();
    void OnIngredient2ButtonClick();
    void OnToolButtonClick();
    void OnShowHintButtonClick();
    void OnPrevButtonClick();
    void OnNextButtonClick();

    // A share for a bar: 0 to 1, and full when nothing is needed.
    static float FillAmount(int value, int required);

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowRegion();
    void ShowIngredientsAndTool();
    void ShowTagInfo(const Engine::UI::Image* icon, const std::string& nameKey, const std::string& kindKey);
    void ShowHint();
    // The list the arrows step through: the event's recipe list while it is open, else the book's pages.
    bool IsEventRecipeListActive();
    void StepTo(const std::shared_ptr<Business::UserRecipe>& userRecipe);

    std::shared_ptr<Business::UserRecipe> _userRecipe;
    std::shared_ptr<Business::UserChefChallengeRecipe> _userChefChallengeRecipe;
    std::shared_ptr<Business::UserEventChallengeRecipe> _userEventChallengeRecipe;
    bool _inited = false;
    int _showHintGem = 0;
};

}  // namespace ZUV::Views
