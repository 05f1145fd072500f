/*
 * Shows one event seat and keeps it in step with its UserEventSeat. Build assembles the widgets
 * and wires both buttons, Init binds a seat, and from then on property subscriptions call the
 * handlers, which redraw from the seat's present values. A tap does not select the seat directly:
 * it asks EventPanelView, and UpdateSelectedState compares the seat it is given with its own.
 * Completion and skipping animate the scales of the highlight and the cooldown cover, so those
 * scales are state that the handlers have to restore.
 */
#include "events/EventSeatElementView.h"

#include <ranges>

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/EventSeat.h"
#include "data/business/UserData.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserEventSeat.h"
#include "data/business/Vocabularies.h"
#include "events/EventLayout.h"
#include "events/EventPanelView.h"
#include "core/views/UISprite.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Business::EventSeatActionType;

constexpr Engine::Color kCoverTextColor{1, 1, 1, 1};

// The 0.2 seconds here are matched by the 0.2 second waits in SkipAnimation, so a longer tween
// needs longer waits there. It is unscaled, as those waits count real time.
void ScaleTo(Engine::Transform* transform, float scale, Engine::Ease ease) {
    Engine::TweenScale(transform, scale, 0.2f).SetEase(ease, 1).SetUnscaled();
}

}  // namespace

void EventSeatElementView::Init(std::shared_ptr<Business::UserEventSeat> userEventSeat) {
    _userEventSeat = std::move(userEventSeat);
    Resubscribe();
    RefreshLanguage();
}

void EventSeatElementView::Resubscribe() {
    // Drops the handlers of the former seat or call; without this a second Resubscribe would run
    // each handler twice per change.
    ClearDisposables();
    const auto& seat = _userEventSeat;
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(seat, "GuestId", [this] { OnGuestIdChanged(); }));
    // Each handler is also called by hand, so the view shows the present value without waiting for
    // a change.
    OnGuestIdChanged();
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe<Business::UserEventSeat, bool>(
        seat, "ActionType", [this](const bool& temp) { OnActionTypeChanged(temp); }, true));
    OnActionTypeChanged(false);
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(seat, "RemainTime", [this] { OnRemainTimeChanged(); }));
    OnRemainTimeChanged();
    UpdateEventChallengeProgress();
}

bool EventSeatElementView::IsLocked() {
    const auto& config = _userEventSeat->EventSeat();
    // A seat without configuration counts as unlocked. Reaching the level is enough: with an
    // unlock level of 5, level 4 is locked and level 5 is not.
    return config && UserService()->UserData()->DinerLevel() < config->UnlockDinerLevel();
}

// SelectBackground is the image on SelectButton's own object, so scaling or hiding the highlight
// does the same to the button. TopContainer is a sibling and stays as it is.
Engine::Transform* EventSeatElementView::Highlight() const { return SelectBackground->transform(); }

void EventSeatElementView::OnGuestIdChanged() {
    SetNativeSprite(ViewManager(), GuestIcon.Get(), "event_icon_guest_" + std::to_string(_userEventSeat->GuestId()));
}

// With temp false, covers and highlight are set outright. With temp true, only the step from a
// visible cooldown cover to active is animated; a change to cooldown leaves cover and highlight
// alone, and SkipAnimation brings the cover in at its own pace.
void EventSeatElementView::OnActionTypeChanged(bool temp) {
    const bool active = _userEventSeat->ActionType() == EventSeatActionType::Active;
    const bool cooldown = _userEventSeat->ActionType() == EventSeatActionType::Cooldown;
    const bool locked = IsLocked();
    // The lock shows only on a seat in cooldown; an active seat has none even when the level is
    // too low.
    LockedContainer->SetActive(cooldown && locked);
    if (!temp) {
        CooldownContainer->SetActive(cooldown && !locked);
        SelectBackground->gameObject()->SetActive(active);
        // The animations can leave both scales at 0, where an object is active yet invisible, so
        // they are put back to 1.
        if (cooldown && !locked) CooldownContainer->transform()->SetLocalScale({1, 1, 1});
        if (active) Highlight()->SetLocalScale({1, 1, 1});
    } else if (active && CooldownContainer->activeSelf()) {
        Engine::TweenScale(CooldownContainer->transform(), 0, 0.2f).SetEase(Engine::Ease::InBack, 1).SetUnscaled().OnComplete([this] {
            // The swap waits for the end of the shrinking. The highlight starts at 0 so that it
            // grows in instead of popping up at full size.
            CooldownContainer->SetActive(false);
            SelectBackground->gameObject()->SetActive(true);
            Highlight()->SetLocalScale({0, 0, 0});
            ScaleTo(Highlight(), 1, Engine::Ease::OutBack);
        });
    }
    const bool earns = active && UserService()->UserData()->NextEventReward();
    EarnEventPointText->gameObject()->SetActive(earns);
    if (earns) EarnEventPointText->SetText(std::to_string(UserService()->GetEarnEventPoint(*_userEventSeat)));
    UpdateEventChallengeProgress();
}

void EventSeatElementView::OnRemainTimeChanged() {
    RemainTimeText->SetText(Converters::UnitTimerText(_userEventSeat->RemainTime(), true, 2));
}

void EventSeatElementView::UpdateEventChallengeProgress() {
    int done = 0;
    int total = 0;
    // Two separate counts: completed slots against slots that have a recipe. Three recipes with
    // one completed give 1/3.
    for (const auto& slot : UserService()->GetUserEventChallengeRecipeList(_userEventSeat->Seat())) {
        if (slot->Completed()) ++done;
        if (slot->EventChallengeRecipe()) ++total;
    }
    const std::string progress = std::to_string(done) + "/" + std::to_string(total);
    // Unfinished progress is turned white by the tag; finished progress such as 3/3 has no tag and
    // keeps the brown that Build gave the label.
    EventChallengeProgressText->SetText(done < total ? "<color=#ffffff>" + progress + "</color>" : progress);
    // With no recipes at all 0 equals 0, so the seat counts as completed. The skip button reads
    // this flag only in UpdateSelectedState, which has to run afterwards for the button to follow.
    _completed = done == total;
}

void EventSeatElementView::UpdateSelectedState(const std::shared_ptr<Business::UserEventSeat>& userEventSeat) {
    // Compares the pointers, so another object for the same seat does not count as selected. A
    // seat learns that it lost the selection only through this call.
    _selected = userEventSeat == _userEventSeat;
    SelectButton->SetInteractable(!_selected);
    SetUISprite(ViewManager(), SelectBackground.Get(),
                                   _selected ? "event_bottom_task_button_select" : "event_bottom_task_button");
    SkipButton->gameObject()->SetActive(_selected && !_completed);
}

void EventSeatElementView::ShowEventCompleteState() {
    TopContainer->SetActive(false);
    Highlight()->SetLocalScale({0, 0, 0});
    CooldownContainer->transform()->SetLocalScale({0, 0, 0});
}

void EventSeatElementView::PlayPreCompleteAnimation() { ScaleTo(Highlight(), 0, Engine::Ease::InBack); }

void EventSeatElementView::PlayPostCompleteAnimation() { ScaleTo(Highlight(), 1, Engine::Ease::OutBack); }

void EventSeatElementView::OnSelectButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (auto* manager = ViewManager(); manager && manager->EventPanelView)
        manager->EventPanelView->SelectEventSeat(_userEventSeat, true, true);
}

void EventSeatElementView::OnSkipButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StartRoutine(SkipAnimation());
}

Engine::Routine EventSeatElementView::SkipAnimation() {
    auto* manager = ViewManager();
    GameOverlayView* overlay = manager ? manager->GameOverlayView.Get() : nullptr;
    if (overlay) overlay->ShowUIBlocker();
    CooldownContainer->SetActive(true);
    CooldownContainer->transform()->SetLocalScale({0, 0, 0});
    ScaleTo(Highlight(), 0, Engine::Ease::InBack);
    co_await Engine::RealSeconds(0.2);
    EarnEventPointText->gameObject()->SetActive(false);
    if (manager && manager->EventPanelView) manager->EventPanelView->PlaySkipAnimation();
    co_await Engine::RealSeconds(2);
    ScaleTo(CooldownContainer->transform(), 1, Engine::Ease::OutBack);
    co_await Engine::RealSeconds(0.2);
    if (overlay) overlay->HideUIBlocker();
}

void EventSeatElementView::RefreshLanguage() {
    // Tolerates a call before Init, when there is no seat yet: the level text is then left alone
    // and the base class still gets its call.
    const auto& config = _userEventSeat ? _userEventSeat->EventSeat() : nullptr;
    if (config) UnlockDinerLevelText->SetText(Engine::Format(UserService()->GetUIText("LevelText2"), config->UnlockDinerLevel()));
    BaseElementView::RefreshLanguage();
}

Engine::GameObject* EventSeatElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("EventSeatElementView", parent);
    auto* view = screen.root()->AddComponent<EventSeatElementView>();
    screen.MakeCell({250, 330});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    EventLayout::Decor(screen, "SeatBoard", content, "event_seat_board", {0, 0});
    Engine::UI::Button* select = screen.Button("SelectButton", content, "event_bottom_task_button", {0, 0});
    select->onClick.Subscribe([view] { view->OnSelectButtonClick(); });
    view->SelectButton = select;
    view->SelectBackground = select->gameObject()->GetComponent<Engine::UI::Image>();
    Engine::GameObject* top = screen.Placed("TopContainer", content, {0, 0});
    view->TopContainer = top;
    view->GuestIcon = EventLayout::Decor(screen, "GuestIcon", top, "event_icon_guest_101", {0, 50});
    view->EventChallengeProgressText = screen.SizedLabel("EventChallengeProgressText", top, {0, -65}, 34, 200);
    view->EventChallengeProgressText->SetColor({0.35f, 0.25f, 0.2f, 1});
    EventLayout::Decor(screen, "EarnEventPointIcon", top, "icon_eventpoint", {-45, -120})->transform()->SetLocalScale({0.5f, 0.5f, 1});
    view->EarnEventPointText = screen.SizedLabel("EarnEventPointText", top, {30, -120}, 32, 110);
    Engine::UI::Button* skip = screen.Button("SkipButton", content, "event_skip_button", {90, 130});
    skip->onClick.Subscribe([view] { view->OnSkipButtonClick(); });
    view->SkipButton = skip;
    Engine::GameObject* cooldown = screen.Cover("CooldownContainer", content, {0, 0}, {240, 320},
                                                            {0.1f, 0.1f, 0.15f, 0.85f}, false);
    view->CooldownContainer = cooldown;
    Engine::UI::Text* cooldownText = screen.SizedLabel("EventSeatCooldownText", cooldown, {0, 50}, 30, 220);
    cooldownText->SetColor(kCoverTextColor);
    // This class never writes the caption itself but hands it to UITextList, unlike the timer
    // below, which OnRemainTimeChanged fills.
    view->UITextList.emplace_back(cooldownText);
    view->RemainTimeText = screen.SizedLabel("RemainTimeText", cooldown, {0, -20}, 36, 220);
    view->RemainTimeText->SetColor(kCoverTextColor);
    Engine::GameObject* locked = screen.Cover("LockedContainer", content, {0, 0}, {240, 320},
                                                          {0.15f, 0.15f, 0.15f, 0.9f}, false);
    view->LockedContainer = locked;
    EventLayout::Decor(screen, "LockIcon", locked, "icon_lock", {0, 40});
    view->UnlockDinerLevelText = screen.SizedLabel("UnlockDinerLevelText", locked, {0, -60}, 32, 220);
    view->UnlockDinerLevelText->SetColor(kCoverTextColor);
    return screen.root();
}

}  // namespace ZUV::Views
