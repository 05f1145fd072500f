/*
 * Declares the cell as an element view that also inherits the requirement widgets and their
 * helpers from ChefChallengeRequirement. Init must come before the play methods, since it prepares
 * the effects and supplies the slot; later changes of the slot then redraw the cell by themselves.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/views/BaseElementView.h"
#include "events/ChefChallengeRequirement.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class UIAnimator;

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserEventChallengeRecipe;
class UserRecipe;
}  // namespace ZUV::Business

namespace ZUV::Views {

// One challenge slot of the event board's selected seat: what it asks for, or the dish that filled it.
class EventChallengeElementView : public BaseElementView, public ChefChallengeRequirement {
public:
    static constexpr const char* kResourcePath = "Views/UI/EventChallengeElementView";
    static constexpr const char* kCompleteEffectPath = "Animations/SkeletonData/UI/complete_effect_SkeletonData";

    // Each draw turns on exactly one of these two backgrounds.
    Engine::Ref<Engine::GameObject> CompleteBackground;
    Engine::Ref<Engine::GameObject> NotCompleteBackground;
    // Follows the slot's shiny flag once the slot is filled and stays off while it is open,
    // together with ShinyEffect.
    Engine::Ref<Engine::GameObject> ShinyFrame;
    Engine::Ref<Engine::UI::Text> TopDishText;
    Engine::Ref<Engine::UI::Image> RecipeDish;
    Engine::Ref<Engine::UI::Image> RecipeIcon;
    Engine::Ref<::UIAnimator> ShinyEffect;
    Engine::Ref<::UIAnimator> CompleteEffect;
    std::vector<Engine::Ref<Engine::UI::Image>> RatingStarList;

    // Null until Init has bound a slot. The reference follows later bindings, so copy the pointer
    // to keep one slot.
    const std::shared_ptr<Business::UserEventChallengeRecipe>& UserEventChallengeRecipe() const {
        return _userEventChallengeRecipe;
    }
    // Looked up when a filled slot or an event dish is drawn; null before the first such draw.
    const std::shared_ptr<Business::UserRecipe>& UserRecipe() const { return _userRecipe; }

    // With none the cell hides.
    void Init(std::shared_ptr<Business::UserEventChallengeRecipe> userEventChallengeRecipe);
    void Resubscribe();
    void OnCompletedChanged();
    // Forced, a filled slot shows what it asked for.
    void UpdateLayout(bool forceInitState);
    void PlayUpdateAnimation();
    void PlayCompleteAnimation();
    void OnRecipeButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // Both drawers dereference the slot unchecked, so go through UpdateLayout.
    void DrawCompleted();
    void DrawOpen();
    void ShowOneIcon(const std::string& sprite);
    void ShowRecipeIcon();
    Engine::Routine CompleteAnimation();

    std::shared_ptr<Business::UserEventChallengeRecipe> _userEventChallengeRecipe;
    std::shared_ptr<Business::UserRecipe> _userRecipe;
    bool _inited = false;
};

}  // namespace ZUV::Views
