#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class NpcAnimator;
class PetAnimator;
class PlayerAnimator;
class UIAnimator;
class WaiterAnimator;

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Recipe;
class UserCustomizationSpot;
class UserData;
}  // namespace ZUV::Business

namespace ZUV::Views {

// The judging of a completed chef challenge over the map: NPC 1 tastes a dish in the kitchen,
// NPCs 2 and 3 are served in the restaurant. Its close gives the kitchen back and levels the
// diner up.
class ChefChallengeTransitionOverlayView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ChefChallengeTransitionOverlayView";
    static constexpr const char* kPlayerSkeletonPath = "Animations/SkeletonData/Player/player_SkeletonData";
    static constexpr const char* kDomeSkeletonPath = "Animations/SkeletonData/UI/serve_dome_SkeletonData";
    static constexpr const char* kWaiterSkeletonPath = "Animations/SkeletonData/Character/waiter_SkeletonData";
    // The main camera's drop while the scenes run, in world units (145 sprite pixels).
    static constexpr float kCameraDrop = 1.45f;
    static constexpr int kMaxServedDishes = 3;

    Engine::Ref<Engine::GameObject> KitchenContainer;
    Engine::Ref<Engine::UI::Image> KitchenTable;
    Engine::Ref<Engine::GameObject> KitchenDomeContainer;
    Engine::Ref<Engine::GameObject> KitchenRecipeContainer;
    Engine::Ref<Engine::UI::Image> KitchenRecipeIcon;
    Engine::Ref<::PlayerAnimator> PlayerAnimator;
    Engine::Ref<::PetAnimator> PetAnimator;
    Engine::Ref<Engine::GameObject> RestaurantContainer;
    Engine::Ref<::UIAnimator> DomeAnimator;
    Engine::Ref<Engine::UI::CanvasGroup> RestaurantRecipeContainer;
    Engine::Ref<Engine::UI::Image> RestaurantRecipeIcon;
    Engine::Ref<Engine::UI::Image> RestaurantTable;
    Engine::Ref<::NpcAnimator> NpcAnimator;
    Engine::Ref<Engine::UI::CanvasGroup> NpcBubble;
    Engine::Ref<Engine::UI::Text> NpcBubbleText1;
    Engine::Ref<Engine::UI::Text> NpcBubbleText2;
    Engine::Ref<::WaiterAnimator> WaiterAnimator;
    std::vector<Engine::Ref<Engine::GameObject>> SceneSpotList;
    Engine::Ref<Engine::UI::Text> DescriptionText;
    Engine::Ref<Engine::GameObject> SkipButton;

    // The caller shows the panel first.
    void Init();
    void InitCookTestAnimation();
    void CookTestScene1Animation();
    void CookTestScene2Animation();
    void InitNpcServeAnimation();
    void NpcServeScene1Animation();
    void NpcServeScene2Animation();
    // Gives the kitchen back, then completes the challenge; a second call does nothing.
    void Close() override;
    void OnSkipButtonClick();
    // The cutscene cannot be left half way: the quit dialog opens instead.
    void OnBackButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void SetUp();
    void PlaceOverMapTables();
    int JudgeNpcId() const;
    int NextLevel() const;
    std::string LevelText(const std::string& type);
    // The dishes of the slots with a requirement, in cutscene order; a slot without a dish gives none.
    std::vector<std::shared_ptr<Business::Recipe>> Dishes();
    void PlaceAt(Engine::Component* character, const std::string& spotName);
    void DressPlayer();
    void EnterCutscene();
    void Type(Engine::UI::Text* text, const std::string& content, float charactersPerSecond);
    void SwitchToScene(void (ChefChallengeTransitionOverlayView::*scene)());
    void StartClosingFade();
    Engine::Routine CookTestScene1();
    Engine::Routine CookTestScene2();
    Engine::Routine NpcServeScene1();
    Engine::Routine NpcServeScene2();
    Engine::Routine ServeDishes();

    std::shared_ptr<Business::UserData> _userData;
    std::shared_ptr<Business::UserCustomizationSpot> _playerHead;
    std::shared_ptr<Business::UserCustomizationSpot> _playerBody;
    std::shared_ptr<Business::UserCustomizationSpot> _playerHat;
    std::shared_ptr<Business::UserCustomizationSpot> _kitchenPet;
    std::map<std::string, Engine::Ref<Engine::GameObject>> _sceneSpotDict;
    Engine::Vector3 _originalCameraPosition{};
    bool _petShown = false;
    bool _closing = false;
    Engine::RoutineHandle _sceneRoutine;
};

}  // namespace ZUV::Views
