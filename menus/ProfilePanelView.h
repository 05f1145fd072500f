/*
 * Declares the profile panel as a set of public widget references, which Build assigns and the
 * methods update, and a private set of shared data objects, which the first Init fetches. The
 * click and text handlers work on both, so they are valid only after Build and Init have run in
 * that order.
 */
#pragma once
#include <memory>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

// Declared outside the namespaces because both animators are global classes; the view's fields
// reuse their names.
class PlayerAnimator;
class PetAnimator;

namespace Engine::UI {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserCustomizationSpot;
class UserData;
class UserStats;
}  // namespace ZUV::Business

namespace ZUV::Views {

// The player's profile: the chef in its outfit with the pet once it has come, the name, the level and its
// title, the collections and the lifetime statistics; the name can be changed here.
class ProfilePanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ProfilePanelView";
    static constexpr const char* kSkeletonDataPath = "Animations/SkeletonData/Player/player_SkeletonData";

    Engine::Ref<Engine::UI::Text> ChefTitleText;
    Engine::Ref<Engine::UI::Text> DinerLevelText;
    Engine::Ref<Engine::UI::Text> PlayerNameText;
    // The leading colons name the global type, which the field's own name would otherwise hide
    // inside this class.
    Engine::Ref<::PlayerAnimator> PlayerAnimator;
    Engine::Ref<::PetAnimator> PetAnimator;
    Engine::Ref<Engine::UI::Image> CustomizationCollectionBg;
    Engine::Ref<Engine::UI::Text> CustomizationCollectionText;
    Engine::Ref<Engine::GameObject> CustomizationCollectionDone;
    Engine::Ref<Engine::UI::Image> RecipeCollectionBg;
    Engine::Ref<Engine::UI::Text> RecipeCollectionText;
    Engine::Ref<Engine::GameObject> RecipeCollectionDone;
    Engine::Ref<Engine::UI::Text> WinFoodQuizCountText;
    Engine::Ref<Engine::UI::Text> UseMagicPowderCountText;
    Engine::Ref<Engine::UI::Text> ShinyRecipeGachaCountText;
    Engine::Ref<Engine::UI::Text> RecipeGachaCountText;
    // The whole popup with its dimmed backdrop, switched on and off; EditContent is the box inside
    // it that gets scaled.
    Engine::Ref<Engine::GameObject> EditContainer;
    Engine::Ref<Engine::GameObject> EditContent;
    Engine::Ref<Engine::UI::InputField> EditPlayerNameText;
    Engine::Ref<Engine::UI::Button> ConfirmButton;
    Engine::Ref<Engine::UI::Image> ConfirmButtonBackground;
    Engine::Ref<Engine::UI::Text> ConfirmButtonText;

    // Can be called again to refresh the shown values; the one-time setup is skipped then.
    void Init();
    void OnOpenEditContainerClick();
    // A routine that has to be started through StartRoutine, as OnOpenEditContainerClick does.
    Engine::Routine ShowEditContainerAnimation();
    void OnEditPlayerNameTextChanged();
    void OnConfirmButtonClick();
    void OnCloseEditContainerClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowPet();
    void ShowCustomizationCollection();
    void ShowRecipeCollection();

    std::shared_ptr<Business::UserData> _userData;
    std::shared_ptr<Business::UserStats> _userStats;
    // Any of the four spots may be null; the code then uses skin id 0 or hides the pet.
    std::shared_ptr<Business::UserCustomizationSpot> _playerHead;
    std::shared_ptr<Business::UserCustomizationSpot> _playerBody;
    std::shared_ptr<Business::UserCustomizationSpot> _playerHat;
    std::shared_ptr<Business::UserCustomizationSpot> _kitchenPet;
    bool _inited = false;
};

}  // namespace ZUV::Views
