#pragma once
#include <memory>
#include <vector>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

class UIAnimator;

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserRecipe;
}

namespace ZUV::Views {

// One recipe card of the recipe book and of an event's recipe list: the dish and its stars once collected, a
// locked card before.
class RecipeElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RecipeElementView";
    static constexpr const char* kShinyEffectPath = "Animations/SkeletonData/UI/complete_effect_SkeletonData";

    Engine::Ref<Engine::UI::Button> RecipeButton;
    Engine::Ref<Engine::GameObject> ShinyFrame;
    Engine::Ref<Engine::UI::Image> RecipeDish;
    Engine::Ref<Engine::UI::Image> RecipeIcon;
    Engine::Ref<::UIAnimator> ShinyEffect;
    std::vector<Engine::Ref<Engine::UI::Image>> RatingStarList;
    Engine::Ref<Engine::GameObject> LockedBlock;
    Engine::Ref<Engine::UI::Image> LockedRecipeIcon;
    Engine::Ref<Engine::GameObject> EventBlock;
    Engine::Ref<Engine::UI::Image> EventRecipeIcon;
    Engine::Ref<Engine::UI::Image> EventBlockCover;
    Engine::Ref<Engine::UI::Text> EventDinerLevelText;

    // Null for an empty slot.
    const std::shared_ptr<Business::UserRecipe>& UserRecipe() const { return _userRecipe; }

    // A null recipe hides the card.
    void Init(std::shared_ptr<Business::UserRecipe> userRecipe);
    void OnRecipeButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowCollected(const Business::UserRecipe& userRecipe);
    void ShowEventCover(const Business::UserRecipe& userRecipe);

    std::shared_ptr<Business::UserRecipe> _userRecipe;
    bool _effectInited = false;
};

}  // namespace ZUV::Views
