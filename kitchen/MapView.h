#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/views/BaseView.h"
#include "platform/Math.h"
#include "platform/Object.h"

class CollectAnimator;
class PetAnimator;
class PlayerAnimator;

namespace Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace ZUV::Business {
class UserCookSpot;
class UserCustomizationSpot;
class UserData;
}  // namespace ZUV::Business

namespace ZUV::Views {

class CookSpotView;
class PlayerView;

// The world behind the main screen: the kitchen, dressed from the player's customization spots,
// with its cook spots, chef, pet and gem box, and the restaurant of the cutscenes. Turns taps
// on the world into actions.
class MapView : public BaseView {
public:
    static constexpr const char* kResourcePath = "Views/Map/MapView";
    static constexpr const char* kGemBoxSkeleton = "gem_box_SkeletonData";
    // Screen pixels of pointer travel that please a held pet.
    static constexpr float kPetHoldDistance = 1500;
    // A cook spot draws the chef over while it has more seconds of cooking left than this.
    static constexpr int kCheckSpotRemainTime = 10;

    std::shared_ptr<Business::UserData> UserData;
    std::shared_ptr<Business::UserCustomizationSpot> PetSpot;

    Engine::Ref<Engine::GameObject> KitchenContainer;
    Engine::Ref<Engine::SpriteRenderer> KitchenBackground;
    Engine::Ref<Engine::SpriteRenderer> KitchenBackgroundTop;
    Engine::Ref<Engine::SpriteRenderer> KitchenWindow;
    Engine::Ref<Engine::SpriteRenderer> KitchenDecoration1;
    Engine::Ref<Engine::SpriteRenderer> KitchenDecoration2;
    Engine::Ref<Engine::SpriteRenderer> KitchenDecoration3;
    Engine::Ref<Engine::SpriteRenderer> KitchenDecoration4;
    Engine::Ref<Engine::SpriteRenderer> KitchenTable;
    Engine::Ref<::PetAnimator> KitchenPet;
    Engine::Ref<::CollectAnimator> CollectGemAnimator;

    Engine::Ref<Engine::GameObject> RestaurantContainer;
    Engine::Ref<Engine::SpriteRenderer> RestaurantBackground;
    Engine::Ref<Engine::SpriteRenderer> RestaurantBackgroundTop;
    Engine::Ref<Engine::SpriteRenderer> RestaurantTable;
    Engine::Ref<Engine::SpriteRenderer> GuestChair1;
    Engine::Ref<Engine::SpriteRenderer> GuestChair2;
    Engine::Ref<Engine::SpriteRenderer> NpcChair;

    Engine::Ref<::PlayerAnimator> EditPlayerAnimator;
    Engine::Ref<Engine::GameObject> CookSpotContainer;
    // Spot n stands under entry n - 1.
    std::vector<Engine::Ref<Engine::GameObject>> CookSpotTransformList;
    std::vector<Engine::Ref<CookSpotView>> CookSpotList;
    std::vector<Engine::Ref<Engine::GameObject>> PlayerSpotList;

    Views::PlayerView* PlayerView() const { return _playerView.Get(); }

    void Init();
    void UpdateMap(const std::string& mapType);
    void EnterCutsceneAnimation(const std::string& cutsceneType);
    void LeaveCutsceneAnimation();
    void RushCookSpot(const Business::UserCookSpot& userCookSpot);
    void CollectCookSpot(const Business::UserCookSpot& userCookSpot);
    void OnEditModeUpdated(bool editMode);
    void UpdateEditModePlayer();
    // None when the chef should stay where it is.
    Engine::GameObject* GetNextWaypoint(const Engine::GameObject* currentWaypoint);
    Engine::GameObject* FindPlayerSpot(const std::string& name) const;

    void Update() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void OnDinerLevelChanged();
    void OnRemainPetWaitTimeChanged();
    void UpdateShowCollectGemAnimator();
    void OnPassiveGemRemainTimeChanged();
    void OnCustomizationIdChanged(const std::shared_ptr<Business::UserCustomizationSpot>& spot);
    void AssignCustomization(const Business::UserCustomizationSpot& spot);
    void AssignKitchenBackground(const std::string& icon);
    void UpdateKitchenPet();
    void InitCookSpots();
    void InitPlayer();
    void DoRayCast();
    std::string GetRayCastObjectName() const;
    static bool IsPointerOverUIObject();
    void OnEditModeTap(const std::string& objectName);
    void OnCollectGemTap();
    void HoldPet();
    void UpdateHold();
    void ResetHold();
    void ShowPetTriggerEvent();
    // The candidate with the smallest of one draw each; the earlier one on a tie.
    CookSpotView* PickCheckSpot(const CookSpotView* excluded);
    Engine::SpriteRenderer* DecorationOf(const std::string& customizationType) const;
    const std::string& PetAnimation() const;

    Engine::Ref<Views::PlayerView> _playerView;
    std::map<std::string, Engine::Ref<Engine::GameObject>> _playerSpotDict;
    bool _inited = false;
    bool _editMode = false;
    bool _cutsceneEntered = false;
    bool _isHolding = false;
    float _distance = 0;
    Engine::Vector2 oldPosition;
};

}  // namespace ZUV::Views
