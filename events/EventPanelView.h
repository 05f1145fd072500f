/*
 * Declares the event board as public widget handles, public entry points and private coroutines
 * that share the state at the end of the class. Widgets and cells are held through Engine::Ref,
 * while event data is held by shared_ptr, so the panel keeps the rows it stores alive. Engine and
 * data types are only forward-declared, which is enough for these handles; code that calls into
 * one needs that type's own header.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class GuestAnimator;

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class EventReward;
class UserData;
class UserEventChallengeRecipe;
class UserEventSeat;
}  // namespace ZUV::Business

namespace ZUV::Views {

class EventChallengeElementView;
class EventSeatElementView;

// The board of the running server event: its seats, the selected seat's challenge slots and earnings, the
// progress to the next reward level, and the quest completion and skip sequences.
class EventPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/EventPanelView";
    static constexpr const char* kGuestSkeletonPath = "Animations/SkeletonData/Guest/guest_SkeletonData";
    static constexpr int kFirstGuestId = 101;
    static constexpr const char* kEventGuideStep = "EventGuidePanel";

    Engine::Ref<Engine::UI::Text> EventTitleText;
    Engine::Ref<Engine::UI::Text> EventRemainTimeText;
    Engine::Ref<Engine::GameObject> CloseButton;
    Engine::Ref<Engine::GameObject> EventChallengeRecipeContainer;
    Engine::Ref<Engine::GameObject> ChallengeElementGrid;
    Engine::Ref<Engine::UI::Text> NoEventQuestText;
    Engine::Ref<Engine::GameObject> EventCompletedContainer;
    // The leading colons are needed: the field has the same name as its type, and the type lives
    // in the global namespace.
    Engine::Ref<::GuestAnimator> GuestAnimator;
    Engine::Ref<Engine::UI::Image> EarnEffectPointIcon;
    Engine::Ref<Engine::UI::Text> EarnEventPointText;
    Engine::Ref<Engine::UI::Text> EarnCoinText;
    Engine::Ref<Engine::GameObject> SeatElementGrid;
    Engine::Ref<Engine::GameObject> EventProgressContainer;
    Engine::Ref<Engine::UI::Image> EventProgress;
    Engine::Ref<Engine::UI::Text> EventProgressText;
    Engine::Ref<Engine::GameObject> BottomEventCompletedContainer;
    Engine::Ref<Engine::GameObject> EventGuideContainer;
    Engine::Ref<Engine::UI::Image> EventGuideBlocker;
    Engine::Ref<Engine::GameObject> EventGuideContent;
    std::vector<Engine::Ref<Engine::UI::Image>> EventGuideRecipeIconList;
    Engine::Ref<Engine::UI::Image> EventGuideCurrencyIcon;
    Engine::Ref<Engine::UI::CanvasGroup> MiddleContainer;
    Engine::Ref<Engine::UI::CanvasGroup> BottomContainer;
    Engine::Ref<Engine::GameObject> EventPointIcon;
    Engine::Ref<Engine::GameObject> CoinIcon;
    Engine::Ref<Engine::UI::CanvasGroup> CompleteButton;
    Engine::Ref<Engine::UI::CanvasGroup> EventRewardButton;
    Engine::Ref<Engine::UI::CanvasGroup> EffectEventPoint;
    Engine::Ref<Engine::UI::Image> BottomEventPointIcon;

    // Returns a reference to the member itself, so a caller that holds it sees the new seat once
    // the selection changes. Copy the shared_ptr to keep hold of one particular seat.
    const std::shared_ptr<Business::UserEventSeat>& CurrentEventSeat() const { return _currentEventSeat; }
    // Inside the class the bare name EventReward now means this accessor, so the type has to be
    // written Business::EventReward.
    const std::shared_ptr<Business::EventReward>& EventReward() const { return _eventReward; }
    // This is the live list, not a snapshot: adding cells can invalidate iterators and element
    // references taken from it.
    const std::vector<Engine::Ref<EventSeatElementView>>& SeatElementList() const { return _seatElementList; }
    const std::vector<Engine::Ref<EventChallengeElementView>>& ChallengeElementList() const {
        return _challengeElementList;
    }

    // The list holds the challenge slots that cooked dishes just filled, or nothing for a plain opening.
    void Init(std::vector<std::shared_ptr<Business::UserEventChallengeRecipe>> targetUserEventChallengeRecipeList = {});
    // The seat arrives by value, so it stays alive for the whole call even if the caller passed
    // _currentEventSeat and that member is reassigned meanwhile.
    void SelectEventSeat(std::shared_ptr<Business::UserEventSeat> userEventSeat, bool updateComplete, bool playAnimation);
    void UpdateCompleteButton();
    void PlaySkipAnimation();

    void OnCurrentEventRewardLevelChanged();
    void OnUserEventPointChanged();
    void OnEventRemainTimeChanged();

    void OnCompleteButtonClick();
    void OnRewardButtonClick();
    void OnEventRecipeButtonClick();
    void OnEventGuideButtonClick();
    void OnEventGuideRewardButtonClick();
    void OnCloseEventGuideButtonClick();

    // Both overrides are also reached through a BasePanelView pointer, so their signatures must
    // keep matching the base.
    void Close() override;
    void RefreshLanguage() override;

    // Static, so it can be called before any instance of the panel exists.
    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateChallengeElementView(const std::shared_ptr<Business::UserEventChallengeRecipe>& userEventChallengeRecipe);
    void CreateSeatElementView(const std::shared_ptr<Business::UserEventSeat>& userEventSeat);
    void ChooseStart();
    void FillSelectedSeat();
    void ShowCompleteButton(bool show);
    void ShowEventCompleteState();
    void UpdateEventGuideImage();
    EventSeatElementView* SelectedSeatElement() const;
    void BlockInput(bool block);
    // Every slot cell and both earning icons.
    std::vector<Engine::Transform*> EarningTransforms() const;

    // These are coroutines that can pause across frames. Other methods can run between two of
    // their steps, so a member read before a co_await may hold something else after it.
    Engine::Routine IntroAnimation();
    Engine::Routine SelectAnimation();
    Engine::Routine UpdateEventChallengeRecipeAnimation();
    Engine::Routine ShowEventGuide();
    Engine::Routine CompleteAnimation();
    Engine::Routine SkipAnimation();

    std::shared_ptr<Business::UserData> _userData;
    // Zero until assigned, as is _requireEventPoint, so neither holds a meaningful value on a
    // fresh panel and the latter must not be a divisor yet.
    int _eventId = 0;
    std::shared_ptr<Business::EventReward> _eventReward;
    int _requireEventPoint = 0;
    std::shared_ptr<Business::UserEventSeat> _currentEventSeat;
    // A member outlasts the Init call that receives the list, which a coroutine needs of data it
    // reads over several frames.
    std::vector<std::shared_ptr<Business::UserEventChallengeRecipe>> _targetUserEventChallengeRecipeList;
    std::vector<Engine::Ref<EventChallengeElementView>> _challengeElementList;
    std::vector<Engine::Ref<EventSeatElementView>> _seatElementList;
    // Both flags belong to the instance and start false, so a newly built panel does its one-time
    // work again.
    bool _inited = false;
    bool _eventGuideImageInited = false;
};

}  // namespace ZUV::Views
