/*
 * Declares the quiz panel as one object holding both the scene's widgets, open to other code, and
 * the private progress of the quiz. Button handlers take plain integers, while the longer
 * sequences are declared as routines that can run over several frames. Handlers and routines
 * therefore share the same fields, and a change to one of these can affect a sequence still in
 * progress.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "rules/FoodQuizQuestionData.h"

class NpcAnimator;

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Views {

// The visiting guest's food quiz at the restaurant table: per question the player serves one of
// three dishes, the guest eats it and the right one is shown.
class FoodQuizPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/FoodQuizPanelView";
    static constexpr int kChoiceCount = 3;

    Engine::Ref<Engine::UI::CanvasGroup> NpcBubble;
    Engine::Ref<Engine::UI::Text> NpcNameText;
    Engine::Ref<Engine::UI::Text> NpcBubbleText;
    std::vector<Engine::Ref<Engine::GameObject>> TagContainerList;
    std::vector<Engine::Ref<Engine::UI::Image>> TagIconList;
    Engine::Ref<Engine::UI::CanvasGroup> RecipeContainer;
    Engine::Ref<Engine::UI::Image> RecipeDish;
    Engine::Ref<Engine::UI::Image> RecipeMask;
    Engine::Ref<Engine::UI::Image> RecipeIcon;
    Engine::Ref<Engine::UI::Image> RecipeMaskOutline;
    Engine::Ref<Engine::UI::Image> RestaurantTable;
    // The leading :: is required, because this field bears the class's own name and hides it
    // inside the panel.
    Engine::Ref<::NpcAnimator> NpcAnimator;
    Engine::Ref<Engine::UI::CanvasGroup> ChoiceContainer;
    // The choice widgets lie in separate lists, and nothing in their types ties the lengths
    // together. Code that uses one choice number on several of them needs all of them filled
    // alike.
    std::vector<Engine::Ref<Engine::UI::Image>> ChoiceBackgroundList;
    std::vector<Engine::Ref<Engine::UI::Image>> ChoiceRecipeDishList;
    std::vector<Engine::Ref<Engine::UI::Image>> ChoiceRecipeIconList;
    std::vector<Engine::Ref<Engine::UI::Image>> ChoiceCrossIconList;
    std::vector<Engine::Ref<Engine::UI::Image>> ChoiceMaskList;
    std::vector<Engine::Ref<Engine::GameObject>> ChoiceInfoButtonList;
    Engine::Ref<Engine::UI::CanvasGroup> WhiteOutOverlay;

    // Shows the panel and starts the quiz of the visiting guest.
    static void Open(Managers::ViewManager& viewManager, int npcId);

    // Returns a reference to the panel's own data, so it must not be kept longer than the panel.
    const Services::FoodQuizQuestionData& QuizData() const { return _quiz; }
    // The recipes of the current question in the order shown.
    const std::vector<std::shared_ptr<Business::UserRecipe>>& CurrentFoodQuizRecipeList() const {
        // No copy is made: a caller that holds on to this list sees it change when the panel
        // changes it.
        return _currentFoodQuizRecipeList;
    }

    // The caller shows the panel first.
    void Init(int npcId);
    void OnChoiceButtonClick(int choice);
    void OnChoiceInfoButtonClick(int choice);
    void OnTagButtonClick(int tag);
    void PlayAnswerAnimation(int choice);
    void Close() override;
    void OnBackButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void InitTagList();
    void PlayIntroAnimation();
    Engine::Routine IntroAnimation();
    Engine::Routine ShowChoiceAnimation();
    Engine::Routine AnswerAnimation();
    Engine::Routine FinishAnimation();
    // Takes the recipe by reference, so a caller holding a shared pointer must know it is not null
    // before dereferencing it.
    void ShowRecipe(Engine::UI::Image* icon, Engine::UI::Image* dish, const Business::UserRecipe& userRecipe,
                    Engine::UI::Image* outline);
    void PlaceOnMap(Engine::Component* widget, Engine::Component* mapObject);
    bool IsRight(int choice) const;

    Services::FoodQuizQuestionData _quiz;
    std::vector<std::shared_ptr<Business::UserRecipe>> _currentFoodQuizRecipeList;
    std::vector<std::shared_ptr<Business::UserRecipe>> _serveRecipeList;
    std::vector<bool> _correctList;
    int _npcId = 0;
    int _currentChoice = 0;
    int _currentIndex = 0;
    bool _answering = false;
};

}  // namespace ZUV::Views
