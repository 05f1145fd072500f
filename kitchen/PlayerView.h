#pragma once
#include <memory>
#include <string>

#include "core/views/BaseView.h"
#include "platform/Object.h"

class PlayerAnimator;

namespace Engine {
class GameObject;
}

namespace ZUV::Business {
class UserCustomizationSpot;
}

namespace ZUV::Views {

// The chef walking about the kitchen: idles at the stand spot, looks at the tools that cook
// and walks back, dressed in the player's outfit.
class PlayerView : public BaseView {
public:
    static constexpr const char* kResourcePath = "Views/Map/PlayerView";
    static constexpr const char* kSkeletonDataPath = "Animations/SkeletonData/Player/player_SkeletonData";
    // World units per second, halved by the walk.
    static constexpr float kMovementSpeed = 120;

    std::shared_ptr<Business::UserCustomizationSpot> PlayerHead;
    std::shared_ptr<Business::UserCustomizationSpot> PlayerBody;
    std::shared_ptr<Business::UserCustomizationSpot> PlayerHat;
    Engine::Ref<::PlayerAnimator> PlayerAnimator;

    void Init(Engine::GameObject* initialWaypoint);
    void PickNextAction();
    void UpdateStandSpotAnimation();
    virtual void UpdateCharacterOrientation();
    void OnPlayerCustomizationChanged();

    Engine::GameObject* CurrentWaypoint() const { return _currentWaypoint.Get(); }
    Engine::GameObject* NextWaypoint() const { return _nextWaypoint.Get(); }
    int IdleAnimationCount() const { return _idleAnimationCount; }

    void Update() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // Plays `animation` once and then picks the next action.
    void PlayThenPick(const std::string& animation);
    void Arrive();

    float _movementSpeed = kMovementSpeed;
    Engine::Ref<Engine::GameObject> _currentWaypoint;
    Engine::Ref<Engine::GameObject> _nextWaypoint;
    int _idleAnimationCount = 0;
};

}  // namespace ZUV::Views
