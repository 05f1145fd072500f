/*
 * Declares the view of a single event seat. Build makes the object with its widgets, and Init must
 * bind a seat before the handlers run, since they read _userEventSeat directly. The handlers are
 * public, so a part can also be redrawn by calling one.
 */
#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserEventSeat;
}

namespace ZUV::Views {

// One seat of the event board: its guest, its state (active, cooling down, locked), its progress and earnings.
class EventSeatElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/EventSeatElementView";

    // Filled by Build on the component it creates; the methods rely on them being set.
    Engine::Ref<Engine::GameObject> TopContainer;
    Engine::Ref<Engine::UI::Image> GuestIcon;
    Engine::Ref<Engine::UI::Text> EventChallengeProgressText;
    Engine::Ref<Engine::UI::Text> EarnEventPointText;
    Engine::Ref<Engine::UI::Button> SelectButton;
    Engine::Ref<Engine::UI::Image> SelectBackground;
    Engine::Ref<Engine::UI::Button> SkipButton;
    Engine::Ref<Engine::GameObject> CooldownContainer;
    Engine::Ref<Engine::UI::Text> RemainTimeText;
    Engine::Ref<Engine::GameObject> LockedContainer;
    Engine::Ref<Engine::UI::Text> UnlockDinerLevelText;

    const std::shared_ptr<Business::UserEventSeat>& UserEventSeat() const { return _userEventSeat; }
    bool Completed() const { return _completed; }

    void Init(std::shared_ptr<Business::UserEventSeat> userEventSeat);
    void Resubscribe();
    void UpdateSelectedState(const std::shared_ptr<Business::UserEventSeat>& userEventSeat);
    void ShowEventCompleteState();
    void PlayPreCompleteAnimation();
    void PlayPostCompleteAnimation();
    void OnGuestIdChanged();
    // True animates the step from a visible cooldown cover to active, false sets the state at
    // once.
    void OnActionTypeChanged(bool temp);
    void OnRemainTimeChanged();
    void UpdateEventChallengeProgress();
    void OnSelectButtonClick();
    void OnSkipButtonClick();
    void RefreshLanguage() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    bool IsLocked();
    Engine::Transform* Highlight() const;
    Engine::Routine SkipAnimation();

    std::shared_ptr<Business::UserEventSeat> _userEventSeat;
    bool _selected = false;
    // Set by UpdateEventChallengeProgress, also to true for a seat with no recipes, and read when
    // the skip button is shown or hidden.
    bool _completed = false;
    bool _cooldownShown = false;
};

}  // namespace ZUV::Views
