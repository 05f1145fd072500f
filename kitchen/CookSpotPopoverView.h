#pragma once
#include <memory>

#include "core/views/BaseUIView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class CanvasGroup;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserCookSpot;
}

namespace ZUV::Views {

// The bubble over one cook spot on the main screen: the countdown, the rush-for-gems box, the
// collect button and the locked notice.
class CookSpotPopoverView : public BaseUIView {
public:
    static constexpr const char* kResourcePath = "Views/UI/CookSpotPopoverView";
    // How long a tapped box stays before it fades by itself, and how fast it fades.
    static constexpr float kShowRushGemSeconds = 5;
    static constexpr float kShowFreeRushSeconds = 60;
    static constexpr float kShowLockedSeconds = 3;
    static constexpr float kFadeOutSeconds = 0.15f;

    std::shared_ptr<Business::UserCookSpot> UserCookSpot;
    Engine::Ref<Engine::UI::CanvasGroup> LockedContainer;
    Engine::Ref<Engine::UI::Text> UnlockDinerLevelText;
    Engine::Ref<Engine::GameObject> UnlockedContainer;
    Engine::Ref<Engine::GameObject> AvailableContainer;
    // Holds the countdown while the spot cooks.
    Engine::Ref<Engine::GameObject> CookingContainer;
    Engine::Ref<Engine::UI::CanvasGroup> RushGemContainer;
    Engine::Ref<Engine::UI::Text> RemainTimeText;
    Engine::Ref<Engine::UI::Text> RushGemText;
    Engine::Ref<Engine::UI::Text> RushFreeText;
    Engine::Ref<Engine::UI::Button> CollectButton;

    void Init(const std::shared_ptr<Business::UserCookSpot>& userCookSpot);
    void OnPopoverClick();
    void OnAvailableButtonClick();
    void OnCollectButtonClick();
    void OnRushGemButtonClick();
    void OnDinerLevelChanged();
    void RefreshLanguage() override;
    void OnActionTypeChanged(bool playSound);
    void OnRemainTimeChanged();

    float ShowRushGemCountdown() const { return _showRushGemCountdown; }
    float ShowLockedCountdown() const { return _showLockedCountdown; }

    void Update() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    bool IsLocked();
    // Shown at full opacity with the countdown, or, when already shown, faded out at once.
    static void ToggleBox(Engine::UI::CanvasGroup* box, float& countdown, float seconds);
    static void FadeOut(Engine::UI::CanvasGroup* box, float& countdown);
    static void CountDown(Engine::UI::CanvasGroup* box, float& countdown);
    void OpenFreeRushBox();

    float _showRushGemCountdown = 0;
    float _showLockedCountdown = 0;
};

}  // namespace ZUV::Views
