#pragma once
#include <memory>
#include <vector>

#include "core/views/BaseElementView.h"
#include "events/ChefChallengeRequirement.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserChefChallengeRecipe;
class UserRecipe;
}  // namespace ZUV::Business

namespace ZUV::Views {

// One slot of the chef challenge board: what it asks for while open, the dish that filled it
// once filled.
class ChefChallengeElementView : public BaseElementView, public ChefChallengeRequirement {
public:
    static constexpr const char* kResourcePath = "Views/UI/ChefChallengeElementView";

    std::shared_ptr<Business::UserChefChallengeRecipe> UserChefChallengeRecipe;
    // The recipe shown, or none.
    std::shared_ptr<Business::UserRecipe> UserRecipe;

    Engine::Ref<Engine::GameObject> CompleteBackground;
    Engine::Ref<Engine::GameObject> NotCompleteBackground;
    Engine::Ref<Engine::GameObject> ShinyFrame;
    Engine::Ref<Engine::GameObject> ShinyEffect;
    Engine::Ref<Engine::UI::Image> RecipeIcon;
    std::vector<Engine::Ref<Engine::UI::Image>> RatingStarList;

    // Shown only for a slot with a requirement; follows the slot's filling.
    void Resubscribe();
    // `forceInitState` draws the open look whatever the slot holds.
    void UpdateLayout(bool forceInitState);
    void PlayCompleteAnimation();
    void OnRecipeButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void OnCompletedChanged();
    void DrawFilled();
    void DrawOpen();
    void ShowRecipeIcon();
};

}  // namespace ZUV::Views
