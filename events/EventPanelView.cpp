/*
 * Runs the event screen: it builds the widget tree, shows one selected seat with its recipe slots,
 * and plays the timed sequences for opening, filling, completing and skipping. Build must run
 * before Init, which subscribes to the user data, works out the next reward level and then picks
 * the seat to show. SelectEventSeat is the central switch: the start, completion, skip and
 * end-of-event paths go through it, and it derives what is visible from the current seat and
 * _eventReward. The animations are coroutines that change service data partway through, so the
 * order of their waits, data calls and refreshes matters.
 */
#include "events/EventPanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/RewardDisplay.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "core/animation/UIAnimation.h"
#include "data/business/EventQuest.h"
#include "data/business/EventReward.h"
#include "data/business/Recipe.h"
#include "data/business/Reward.h"
#include "data/business/UserData.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserEventSeat.h"
#include "data/business/Vocabularies.h"
#include "events/EventChallengeElementView.h"
#include "events/EventLayout.h"
#include "events/EventRecipePanelView.h"
#include "events/EventRewardPanelView.h"
#include "events/EventSeatElementView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Business::EventSeatActionType;

// These home positions are shared by the Build functions and the animations. IntroAnimation slides
// each group back to the place where it was built, so a change here moves both together.
constexpr Engine::Vector2 kMiddlePosition{0, 300};
constexpr Engine::Vector2 kBottomPosition{0, -770};
constexpr Engine::Vector2 kRewardButtonPosition{300, -880};
constexpr Engine::Vector2 kChallengeGridPosition{0, 0};
constexpr int kGuideRecipeCount = 3;
// The placed items run from y 860 down to -880, a span of 1740, and the remaining 140 leaves room
// for the height of the pictures at both ends. Moving a row further out means raising this value
// too.
constexpr float kContentHeight = 1880;

Engine::UI::RectTransform* RectOf(const Engine::Component* component) {
    return Engine::UI::RectTransform::Of(component->gameObject());
}

Engine::UI::RectTransform* RectOf(Engine::GameObject* object) { return Engine::UI::RectTransform::Of(object); }

void SetScale(Engine::GameObject* object, float scale) { object->transform()->SetLocalScale({scale, scale, scale}); }

// Slides in from `offset` to `home` while it fades in.
void SlideIn(Engine::UI::CanvasGroup* group, Engine::Vector2 home, float offset) {
    auto* rect = RectOf(group);
    // The x is set to 0 and home.x is not used, so this suits only groups centred on the screen.
    // The reward button, whose home x is 300, is therefore moved separately in IntroAnimation.
    rect->SetAnchoredPosition({0, home.y + offset});
    Engine::TweenAnchorPosY(rect, home.y, 0.15f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    Engine::TweenFade(group, 1, 0.15f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
}

}  // namespace

// Runs on each opening, not just the first. The list holds the slots that were just filled and may
// be empty; ChooseStart uses it to decide between the fill animation and the normal intro. Old
// subscriptions are dropped first, so reopening does not leave two callbacks for one property.
void EventPanelView::Init(std::vector<std::shared_ptr<Business::UserEventChallengeRecipe>> targetUserEventChallengeRecipeList) {
    ClearDisposables();
    if (auto* sound = SoundManager()) sound->PlayMusic("BG_restaurant");
    const auto& service = UserService();
    _eventId = service->UserData()->ServerEventId();
    EventTitleText->SetText(service->GetOtherText("EventTitleText", _eventId));
    // The flying point icon stays invisible until CompleteAnimation fades it in.
    EffectEventPoint->SetAlpha(0);
    _targetUserEventChallengeRecipeList = std::move(targetUserEventChallengeRecipeList);
    if (!_inited) {
        _inited = true;
        _userData = service->UserData();
        // The slots of seat 1 set how many recipe cells exist. The cells are made once and reused
        // for whichever seat is selected, with FillSelectedSeat changing their content.
        for (const auto& slot : service->UserEventChallengeRecipeList())
            if (slot->Seat() == 1) CreateChallengeElementView(slot);
        for (const auto& seat : service->UserEventSeatList()) CreateSeatElementView(seat);
        // This is only a starting skin; SelectEventSeat puts the guest of the chosen seat in its
        // place.
        GuestAnimator->Init(kFirstGuestId, "Idle", true);
    } else {
        // The cells survive from the first opening, but Close cleared their subscriptions, so they
        // have to subscribe again here.
        for (const auto& element : _seatElementList)
            if (element) element->Resubscribe();
    }
    EventGuideContainer->SetActive(false);
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "CurrentEventRewardLevel",
                                                              [this] { OnCurrentEventRewardLevelChanged(); }));
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "UserEventPoint", [this] { OnUserEventPointChanged(); }));
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "EventRemainTime", [this] { OnEventRemainTimeChanged(); }));
    // Called directly so that _eventReward and _requireEventPoint are set before ChooseStart,
    // which picks its branch by _eventReward. This call also refreshes the points when there is a
    // next reward.
    OnCurrentEventRewardLevelChanged();
    OnEventRemainTimeChanged();
    ChooseStart();
    RefreshLanguage();
}

// Three ways to open. With freshly filled slots, the seat of the first slot is shown and the fill
// animation plays instead of the intro. With a reward still to earn, the first active seat is
// chosen, or none if no seat is active. With no reward left, the completed state is shown.
void EventPanelView::ChooseStart() {
    if (_eventReward && !_targetUserEventChallengeRecipeList.empty()) {
        const int seatNumber = _targetUserEventChallengeRecipeList.front()->Seat();
        // updateComplete is false because the fill animation decides about the complete button
        // itself, after the cells have finished changing.
        SelectEventSeat(UserService()->GetUserEventSeat(seatNumber), false, false);
        StartRoutine(UpdateEventChallengeRecipeAnimation());
    } else if (_eventReward) {
        std::shared_ptr<Business::UserEventSeat> first;
        for (const auto& element : _seatElementList)
            if (element && element->UserEventSeat()->ActionType() == EventSeatActionType::Active) {
                first = element->UserEventSeat();
                break;
            }
        SelectEventSeat(first, true, false);
        StartRoutine(IntroAnimation());
        const auto& service = UserService();
        // The guide opens by itself while this step is unfinished. It runs alongside the intro:
        // the card has settled after about 0.7 s, while the intro keeps touches blocked for 1.45
        // s, so the player cannot close it halfway through its entrance.
        if (!service->IsTutorialFinished(kEventGuideStep)) {
            StartRoutine(ShowEventGuide());
            service->CheckFinishTutorial(kEventGuideStep);
        }
    } else {
        SelectEventSeat(nullptr, false, false);
        StartRoutine(IntroAnimation());
    }
}

void EventPanelView::CreateChallengeElementView(const std::shared_ptr<Business::UserEventChallengeRecipe>& userEventChallengeRecipe) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(EventChallengeElementView::kResourcePath, ChallengeElementGrid.Get());
    // The number is taken before the cell is added, so names start at 1: with two cells in the
    // list the next one is EventChallengeElement3.
    cell->SetName("EventChallengeElement" + std::to_string(_challengeElementList.size() + 1));
    auto* element = cell->GetComponent<EventChallengeElementView>();
    element->Init(userEventChallengeRecipe);
    _challengeElementList.emplace_back(element);
}

void EventPanelView::CreateSeatElementView(const std::shared_ptr<Business::UserEventSeat>& userEventSeat) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(EventSeatElementView::kResourcePath, SeatElementGrid.Get());
    cell->SetName("EventSeatElement" + std::to_string(userEventSeat->Seat()));
    auto* element = cell->GetComponent<EventSeatElementView>();
    element->Init(userEventSeat);
    _seatElementList.emplace_back(element);
}

// The level in the user data is the last one reached, so the screen works towards the one after
// it: at level 2 it looks up the reward of level 3. A null result means there is no further level,
// and the event counts as finished.
void EventPanelView::OnCurrentEventRewardLevelChanged() {
    const int nextLevel = _userData->CurrentEventRewardLevel() + 1;
    _eventReward = UserService()->GetEventReward(_eventId, nextLevel);
    EventProgressContainer->SetActive(_eventReward != nullptr);
    BottomEventCompletedContainer->SetActive(_eventReward == nullptr);
    if (_eventReward) {
        UserService()->CheckUpdateEventLevelStart(_eventId, nextLevel);
        // Must be set before OnUserEventPointChanged, which divides by it. When no reward is left
        // it keeps its last value.
        _requireEventPoint = _eventReward->RequireEventPoint();
        OnUserEventPointChanged();
    } else {
        SelectEventSeat(nullptr, false, false);
    }
}

void EventPanelView::OnUserEventPointChanged() {
    const int points = _userData->UserEventPoint();
    // With 30 points of 120 the bar stands at 0.25. With 150 of 120 the bar stays full at 1 while
    // the text still reads 150/120. A requirement of 0 also gives a full bar, which avoids
    // dividing by zero.
    EventProgress->SetFillAmount(points <= _requireEventPoint && _requireEventPoint > 0
                                     ? static_cast<float>(points) / static_cast<float>(_requireEventPoint)
                                     : 1.0f);
    EventProgressText->SetText(std::to_string(points) + "/" + std::to_string(_requireEventPoint));
}

void EventPanelView::OnEventRemainTimeChanged() {
    const auto remain = _userData->EventRemainTime();
    // A negative time leaves the label empty; zero is still formatted as a time.
    EventRemainTimeText->SetText(remain < 0 ? "" : Converters::UnitTimerText(remain, true, 2));
}

// Shows the given seat, or the empty or completed state. Exactly one of the recipe area, the
// no-quest text and the completed area ends up active: a seat with a reward left gives the first,
// no seat with a reward left the second, and no reward left the third whatever the seat is.
// updateComplete counts only when a seat is shown without playAnimation.
void EventPanelView::SelectEventSeat(std::shared_ptr<Business::UserEventSeat> userEventSeat, bool updateComplete,
                                     bool playAnimation) {
    _currentEventSeat = std::move(userEventSeat);
    for (const auto& element : _seatElementList)
        if (element) element->UpdateSelectedState(_currentEventSeat);
    const bool seat = _currentEventSeat != nullptr;
    const bool open = _eventReward != nullptr;
    EventChallengeRecipeContainer->SetActive(seat && open);
    NoEventQuestText->gameObject()->SetActive(!seat && open);
    EventCompletedContainer->SetActive(!open);
    GuestAnimator->gameObject()->SetActive(seat && open);
    // Hidden first in every case, so the button returns only when UpdateCompleteButton finds the
    // quest done.
    ShowCompleteButton(false);
    if (!open) {
        for (const auto& element : _seatElementList)
            if (element) element->ShowEventCompleteState();
    } else if (!seat) {
        // SkipAnimation starts this text at half size, so the full scale is restored here in case
        // its growth has not ended.
        SetScale(NoEventQuestText->gameObject(), 1);
        for (const auto& element : _challengeElementList)
            if (element) element->Init(nullptr);
    } else {
        // SkipAnimation shrinks this container to 0. Without the reset, the next seat chosen would
        // show no recipes.
        SetScale(EventChallengeRecipeContainer.Get(), 1);
        // With playAnimation the old content stays for now: SelectAnimation fills the cells and
        // checks the complete button after its short wait.
        if (!playAnimation) {
            FillSelectedSeat();
            if (updateComplete) UpdateCompleteButton();
        }
        GuestAnimator->UpdateGuestSkin(_currentEventSeat->GuestId());
        GuestAnimator->PlayAnimation("Idle", true);
        if (playAnimation) StartRoutine(SelectAnimation());
    }
}

// Needs a selected seat, since it dereferences _currentEventSeat; callers check that first. Slots
// are numbered from 1 while cells are indexed from 0, so cell 0 shows slot 1 and cell 2 shows slot
// 3. The coin text is empty when the seat has no quest.
void EventPanelView::FillSelectedSeat() {
    const auto& service = UserService();
    const auto& seat = *_currentEventSeat;
    for (std::size_t k = 0; k < _challengeElementList.size(); ++k)
        if (_challengeElementList[k]) _challengeElementList[k]->Init(service->GetUserEventChallengeRecipe(seat.Seat(), static_cast<int>(k) + 1));
    EarnEventPointText->SetText(std::to_string(service->GetEarnEventPoint(seat)));
    EarnCoinText->SetText(seat.EventQuest() ? std::to_string(seat.EventQuest()->EarnCoin()) : "");
}

// Compares completed slots with slots that hold a recipe, so an unused slot does not hold the
// quest back. With three slots of which two have a recipe, the button appears once both are
// completed and stays hidden at one of two.
void EventPanelView::UpdateCompleteButton() {
    if (!_currentEventSeat) return;
    int done = 0;
    int total = 0;
    for (const auto& slot : UserService()->GetUserEventChallengeRecipeList(_currentEventSeat->Seat())) {
        if (slot->Completed()) ++done;
        if (slot->EventChallengeRecipe()) ++total;
    }
    ShowCompleteButton(done == total);
}

void EventPanelView::ShowCompleteButton(bool show) { CompleteButton->gameObject()->SetActive(show); }

// Raises or lowers the overlay that keeps touches away during a sequence, and does nothing without
// an overlay. A routine that blocks must unblock on each path where it does not hand the screen
// over to another panel.
void EventPanelView::BlockInput(bool block) {
    auto* manager = ViewManager();
    if (!manager || !manager->GameOverlayView) return;
    if (block) manager->GameOverlayView->ShowUIBlocker();
    else manager->GameOverlayView->HideUIBlocker();
}

// Finds the cell by identity of the seat object, not by seat number. The result is null when no
// cell shows the current seat, so callers test it.
EventSeatElementView* EventPanelView::SelectedSeatElement() const {
    for (const auto& element : _seatElementList)
        if (element && element->UserEventSeat() == _currentEventSeat) return element.Get();
    return nullptr;
}

// Collects what shrinks and pops back together at the end of CompleteAnimation: the recipe cells
// and the two earning icons.
std::vector<Engine::Transform*> EventPanelView::EarningTransforms() const {
    std::vector<Engine::Transform*> transforms;
    for (const auto& element : _challengeElementList)
        if (element) transforms.push_back(element->transform());
    transforms.push_back(CoinIcon->transform());
    transforms.push_back(EventPointIcon->transform());
    return transforms;
}

void EventPanelView::ShowEventCompleteState() {
    for (const auto& element : _seatElementList)
        if (element) element->ShowEventCompleteState();
}

// Hides the parts, then brings them in by stages: middle, bottom and complete button after 0.5 s,
// the reward button 0.8 s later, and touches 0.15 s after that, 1.45 s in all. The seat row is not
// part of either faded group and stays visible throughout.
Engine::Routine EventPanelView::IntroAnimation() {
    BlockInput(true);
    MiddleContainer->SetAlpha(0);
    BottomContainer->SetAlpha(0);
    CompleteButton->SetAlpha(0);
    EventRewardButton->SetAlpha(0);
    co_await Engine::RealSeconds(0.5);
    // The middle comes down from y 310 to 300, and the bottom comes up from -780 to -770.
    SlideIn(MiddleContainer.Get(), kMiddlePosition, 10);
    SlideIn(BottomContainer.Get(), kBottomPosition, -10);
    // This changes only the alpha. Whether the button is active is still decided by
    // UpdateCompleteButton, so fading does not reveal it for an unfinished quest.
    Engine::TweenFade(CompleteButton.Get(), 1, 0.15f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    co_await Engine::RealSeconds(0.8);
    auto* reward = RectOf(EventRewardButton.Get());
    reward->SetAnchoredPosition({kRewardButtonPosition.x, kRewardButtonPosition.y - 10});
    Engine::TweenAnchorPosY(reward, kRewardButtonPosition.y, 0.15f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    Engine::TweenFade(EventRewardButton.Get(), 1, 0.15f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    co_await Engine::RealSeconds(0.15);
    BlockInput(false);
}

Engine::Routine EventPanelView::SelectAnimation() {
    BlockInput(true);
    co_await Engine::RealSeconds(0.3);
    // Checked again because the selection may have been cleared during the wait, and
    // FillSelectedSeat needs a seat.
    if (_currentEventSeat) {
        FillSelectedSeat();
        UpdateCompleteButton();
    }
    for (const auto& element : _challengeElementList)
        if (element) EventLayout::Pulse(element->transform(), 1.06f, 0.1f);
    EventLayout::Pulse(CoinIcon->transform(), 1.1f, 0.1f);
    EventLayout::Pulse(EventPointIcon->transform(), 1.1f, 0.1f);
    EventLayout::Pulse(CompleteButton->transform(), 1.06f, 0.1f);
    // Each pulse takes 0.1 s to grow and 0.1 s to settle, so touches return as the pulses end.
    co_await Engine::RealSeconds(0.2);
    BlockInput(false);
}

// Plays the fill animation on the cells whose slot object is in the target list. Only the selected
// seat has cells, so a filled slot of another seat finds no match and is passed over. The list is
// read in full before the first wait.
Engine::Routine EventPanelView::UpdateEventChallengeRecipeAnimation() {
    BlockInput(true);
    for (const auto& slot : _targetUserEventChallengeRecipeList)
        for (const auto& element : _challengeElementList)
            if (element && element->UserEventChallengeRecipe() == slot) element->PlayUpdateAnimation();
    co_await Engine::RealSeconds(0.8);
    // Checked only after the cells have had their time to change, so the complete button does not
    // appear ahead of the last filled recipe.
    UpdateCompleteButton();
    BlockInput(false);
}

// Fills the guide pictures on its first call and leaves them alone afterwards. Icons take the
// recipes of the current event in the order of the dictionary; if there are fewer recipes than
// icons, the rest keep the picture they were built with.
void EventPanelView::UpdateEventGuideImage() {
    if (_eventGuideImageInited) return;
    _eventGuideImageInited = true;
    const auto& service = UserService();
    auto* manager = ViewManager();
    const int eventId = service->UserData()->ServerEventId();
    std::size_t icon = 0;
    for (const auto& recipe : service->RecipeDict().Values()) {
        if (icon >= EventGuideRecipeIconList.size()) break;
        if (recipe->EventId() != eventId) continue;
        SetRecipeIcon(manager, EventGuideRecipeIconList[icon++].Get(), recipe.get());
    }
    for (const auto& level : service->EventRewardList()) {
        if (level->EventId() != eventId) continue;
        const auto rewards = service->GetRewardList(level->RewardGroup());
        // Levels without rewards, or whose first reward is not a currency, are skipped. The first
        // level that passes supplies the picture and ends the search.
        if (rewards.empty() || !RewardDisplay::IsCurrency(rewards.front()->RewardType())) continue;
        SetNativeSprite(manager, EventGuideCurrencyIcon.Get(), "store_product_" + Converters::LowerText(rewards.front()->RewardType()));
        break;
    }
}

Engine::Routine EventPanelView::ShowEventGuide() {
    constexpr float step = 0.2f;
    UpdateEventGuideImage();
    EventGuideContainer->SetActive(true);
    EventGuideBlocker->SetColor({0, 0, 0, 0});
    Engine::TweenColor(EventGuideBlocker.Get(), {0, 0, 0, 0.6f}, 0.15f).SetUnscaled();
    EventGuideContent->SetActive(false);
    SetScale(EventGuideContent.Get(), 0.95f);
    co_await Engine::RealSeconds(step * 2);
    EventGuideContent->SetActive(true);
    Engine::TweenScale(EventGuideContent->transform(), 0.98f, step).SetEase(Engine::Ease::OutBack, 5).SetUnscaled();
    co_await Engine::RealSeconds(step);
    Engine::TweenScale(EventGuideContent->transform(), 1, step / 2).SetEase(Engine::Ease::OutQuad).SetUnscaled();
}

void EventPanelView::OnEventGuideButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StartRoutine(ShowEventGuide());
}

// The guide is closed before the reward panel opens, so that leaving that panel does not lead back
// to the guide.
void EventPanelView::OnEventGuideRewardButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    EventGuideContainer->SetActive(false);
    OnRewardButtonClick();
}

void EventPanelView::OnCloseEventGuideButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    EventGuideContainer->SetActive(false);
}

void EventPanelView::OnRewardButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!manager || !manager->EventRewardPanelView) return;
    manager->EventRewardPanelView->Show(true);
    // An empty list means no level was just collected; CompleteAnimation passes the collected
    // levels to the same Init.
    manager->EventRewardPanelView->Init({});
}

void EventPanelView::OnEventRecipeButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!manager || !manager->EventRecipePanelView) return;
    manager->EventRecipePanelView->Show(true);
    manager->EventRecipePanelView->Init(_eventId);
}

void EventPanelView::OnCompleteButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (_currentEventSeat) StartRoutine(CompleteAnimation());
}

// Plays the whole payoff of a finished quest: the guest leaves, a point icon flies to the progress
// bar, the bar counts up, and only then is the quest completed in the service and the seat
// refilled. The bar therefore runs on a sum computed here. The routine ends by unblocking touches
// or by opening the reward panel.
Engine::Routine EventPanelView::CompleteAnimation() {
    // A copy of the shared pointer keeps this seat alive and fixed through the waits, so the quest
    // that is paid out is the one that was tapped.
    const auto seat = _currentEventSeat;
    const auto& service = UserService();
    BlockInput(true);
    BottomContainer->SetAlpha(1);
    EventRewardButton->SetAlpha(1);
    // Hidden at once, so a second tap cannot start the same completion again.
    ShowCompleteButton(false);
    auto* grid = RectOf(ChallengeElementGrid.Get());
    Engine::TweenAnchorPosY(grid, grid->anchoredPosition().y - 5, 0.1f).SetUnscaled();
    co_await Engine::RealSeconds(0.1);

    // Returns to the fixed home position and not to the one read above, so repeated completions
    // cannot make the grid drift downwards.
    Engine::TweenAnchorPosY(grid, kChallengeGridPosition.y, 0.1f).SetUnscaled();
    for (const auto& element : _challengeElementList)
        if (element) element->PlayCompleteAnimation();
    GuestAnimator->PlayAnimation("HappyLeave", false);
    if (auto* element = SelectedSeatElement()) element->PlayPreCompleteAnimation();
    co_await Engine::RealSeconds(3.533);

    // Read before CompleteEventQuest is called, so the count starts from the total the player
    // still sees on the bar.
    const int start = _userData->UserEventPoint();
    Engine::Transform* effect = EffectEventPoint->transform();
    // The effect and the earning icon have different parents, so their anchored positions cannot
    // be compared; position is used for both ends of the flight.
    effect->SetPosition(EarnEffectPointIcon->transform()->position());
    effect->SetLocalScale({1.2f, 1.2f, 1.2f});
    Engine::TweenFade(EffectEventPoint.Get(), 1, 0.1f).SetUnscaled();
    EventLayout::Pulse(effect, 1.2f, 0.15f);
    co_await Engine::Seconds(0.4);

    Engine::Transform* bottomIcon = BottomEventPointIcon->transform();
    // The flight takes as long as the wait after it. On arrival the flying icon vanishes and the
    // icon beside the bar pulses, which makes the point seem to land there.
    Engine::TweenMove(effect, bottomIcon->position(), 0.8f).SetEase(Engine::Ease::OutQuad).SetUnscaled().OnComplete([this, bottomIcon] {
        EffectEventPoint->SetAlpha(0);
        EventLayout::Pulse(bottomIcon, 1.2f, 0.15f);
    });
    co_await Engine::RealSeconds(0.8);

    const int earned = service->GetEarnEventPoint(*seat);
    const auto& next = _userData->NextEventReward();
    // Falls back on the requirement already shown when the user data has no next reward.
    const int required = next ? next->RequireEventPoint() : _requireEventPoint;
    const int sum = start + earned;
    // The animation stops at the requirement. With 50 points, 30 earned and 100 required, the bar
    // goes to 0.8 and the text to 80/100. With 80 and 30 the sum is 110, so the bar fills to 1 and
    // the text ends at 100/100.
    const bool below = sum < required;
    Engine::TweenFillAmount(EventProgress.Get(), below && required > 0 ? static_cast<float>(sum) / static_cast<float>(required) : 1.0f, 0.4f)
        .SetUnscaled();
    Engine::Tweens::Count(EventProgressText.Get(), start, below ? sum : required, 0.4f, [this, required](int value) {
        EventProgressText->SetText(std::to_string(value) + "/" + std::to_string(required));
        if (auto* sound = SoundManager()) sound->Play("SFX_exp_ticker");
    }).SetEase(Engine::Ease::Linear).SetUnscaled();
    co_await Engine::RealSeconds(0.4);

    const auto earnings = EarningTransforms();
    for (auto* transform : earnings) Engine::TweenScale(transform, 0.85f, 0.25f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    // Slightly longer than the 0.25 s shrink, so the content changes when the pieces are at their
    // smallest and the growth does not compete with an unfinished shrink.
    co_await Engine::RealSeconds(0.26);

    for (auto* transform : earnings) Engine::TweenScale(transform, 1, 0.25f).SetEase(Engine::Ease::OutBack, 5).SetUnscaled();
    // The service must change first, because SelectEventSeat reads the slots, earnings and
    // completion state from it. There is no wait between the two, so the old quest is not shown
    // growing back.
    service->CompleteEventQuest(*seat);
    SelectEventSeat(seat, true, false);
    if (auto* element = SelectedSeatElement()) element->PlayPostCompleteAnimation();
    GuestAnimator->StopAnimation();
    GuestAnimator->PlayAnimation("Come", false);
    GuestAnimator->AppendAnimation("Idle", true);
    // The points did not reach the next level, so there is nothing to collect: touches return
    // after the new guest has had 2 s to come in.
    if (_userData->UserEventPoint() < _requireEventPoint) {
        co_await Engine::RealSeconds(2);
        BlockInput(false);
        co_return;
    }
    const std::vector<int> levels = service->CheckCollectEventReward();
    // When the reward panel opens, this routine leaves the blocker up; it lowers it here only if
    // there is no panel to show.
    if (auto* manager = ViewManager(); manager && manager->EventRewardPanelView) {
        manager->EventRewardPanelView->Show(true);
        manager->EventRewardPanelView->Init(levels);
    } else {
        BlockInput(false);
    }
    // Read again because collecting can raise the reward level, and
    // OnCurrentEventRewardLevelChanged then replaces _eventReward. If it is null, the last level
    // has been taken and the screen moves to its completed state.
    if (_eventReward) co_return;
    co_await Engine::RealSeconds(0.3);
    ShowEventCompleteState();
    SelectEventSeat(nullptr, false, false);
}

void EventPanelView::PlaySkipAnimation() { StartRoutine(SkipAnimation()); }

// Shrinks the recipes, sends the guest away and pops in the no-quest text, and only after these 2
// s skips the quest in the service. The seat is copied at the start, so the quest skipped is the
// one that was selected then, even if the selection changes during the waits.
Engine::Routine EventPanelView::SkipAnimation() {
    const auto seat = _currentEventSeat;
    Engine::TweenScale(EventChallengeRecipeContainer->transform(), 0, 0.3f).SetEase(Engine::Ease::InBack, 1).SetUnscaled();
    GuestAnimator->PlayAnimation("SadLeave", false);
    co_await Engine::RealSeconds(0.3);
    Engine::GameObject* noQuest = NoEventQuestText->gameObject();
    SetScale(noQuest, 0.5f);
    noQuest->SetActive(true);
    Engine::TweenScale(noQuest->transform(), 1, 0.3f).SetEase(Engine::Ease::OutBack, 1).SetUnscaled();
    co_await Engine::RealSeconds(1.7);
    if (seat) UserService()->SkipEventQuest(*seat);
    // Puts the screen into its regular no-seat state, which also hides the guest and the shrunken
    // recipe area.
    SelectEventSeat(nullptr, true, false);
}

// The seat cells outlive the closing, so their subscriptions are cleared here to stop them from
// reacting while the panel is closed; the next Init subscribes them again.
void EventPanelView::Close() {
    for (const auto& element : _seatElementList)
        if (element) element->ClearDisposables();
    ShowCompleteButton(false);
    if (auto* sound = SoundManager()) sound->PlayMusic("BG_kitchen");
    BasePanelView::Close();
}

void EventPanelView::OnBackButtonClick() {
    // The back button does not pass through the touch blocker, so it is checked here. Otherwise it
    // could close the panel in the middle of a sequence.
    if (!EventLayout::InputBlocked(ViewManager())) BasePanelView::OnBackButtonClick();
}

void EventPanelView::RefreshLanguage() {
    for (const auto& element : _seatElementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

namespace {

// A label with room for two lines, for the longer languages.
Engine::UI::Text* TwoLineLabel(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                               Engine::Vector2 position, int fontSize, float width) {
    Engine::UI::Text* text = screen.SizedLabel(name, parent, position, fontSize, width);
    // The height follows the font: 3.2 times the size gives 102.4 at size 32 and 96 at size 30.
    RectOf(text)->SetSizeDelta({width, static_cast<float>(fontSize) * 3.2f});
    return text;
}

// Ties a click to a member function of the view, so each button needs only its handler's address.
// The view is held as a raw pointer, which requires it to live as long as the button.
template <class Handler>
Engine::UI::Button* BoundButton(const ScreenBuilder& screen, EventPanelView* view, const std::string& name,
                                Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                                Handler handler) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    return button;
}

// A row of cells laid out by a horizontal group.
Engine::GameObject* Row(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                        Engine::Vector2 position, Engine::Vector2 size, float spacing) {
    Engine::GameObject* row = screen.Placed(name, parent, position);
    RectOf(row)->SetSizeDelta(size);
    // The group places the children itself, so the cells added later by Init need no positions of
    // their own.
    auto* layout = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    return row;
}

void BuildTop(const ScreenBuilder& screen, EventPanelView* view, Engine::GameObject* content) {
    // Everything in this part is pinned to the top edge, unlike the other parts, which keep their
    // places within the content.
    screen.Pin(EventLayout::Decor(screen, "TopBanner", content, "event_banner_top", {0, 800}), ScreenEdge::Top);
    view->EventTitleText = screen.Pin(screen.SizedLabel("EventTitleText", content, {0, 820}, 48, 800), ScreenEdge::Top);
    screen.Pin(EventLayout::Decor(screen, "EventTimeIcon", content, "icon_clock", {-120, 720}), ScreenEdge::Top);
    view->EventRemainTimeText =
        screen.Pin(ScreenBuilder::OnDark(screen.SizedLabel("EventRemainTimeText", content, {30, 720}, 40, 260)), ScreenEdge::Top);
    view->CloseButton = screen.Pin(BoundButton(screen, view, "CloseButton", content, "button_close", {470, 860},
                                               &EventPanelView::OnCloseButtonClick),
                                   ScreenEdge::Top)
                            ->gameObject();
    screen.Pin(BoundButton(screen, view, "EventGuideButton", content, "button_info", {-470, 860},
                           &EventPanelView::OnEventGuideButtonClick),
               ScreenEdge::Top);
}

void BuildMiddle(const ScreenBuilder& screen, EventPanelView* view, Engine::GameObject* content) {
    view->MiddleContainer = EventLayout::Group(screen, "MiddleContainer", content, kMiddlePosition, {1000, 700});
    Engine::GameObject* middle = view->MiddleContainer->gameObject();
    EventLayout::Decor(screen, "MiddleBoard", middle, "event_middle_board", {0, 0});
    // The guest stands beside the recipe container and not inside it, so SkipAnimation can shrink
    // the recipes while the guest plays its leaving animation at full size.
    Engine::GameObject* guest = screen.Placed("GuestAnimator", middle, {0, 235});
    RectOf(guest)->SetSizeDelta({200, 200});
    guest->AddComponent<Engine::SkeletonGraphic>()->SetSkeletonData(
        Engine::Resources::LoadSkeletonData(EventPanelView::kGuestSkeletonPath));
    view->GuestAnimator = guest->AddComponent<::GuestAnimator>();

    Engine::GameObject* recipes = screen.Placed("EventChallengeRecipeContainer", middle, {0, -80});
    RectOf(recipes)->SetSizeDelta({960, 400});
    view->EventChallengeRecipeContainer = recipes;
    // The grid is an object of its own inside the container: CompleteAnimation dips the grid,
    // while SkipAnimation scales the container.
    view->ChallengeElementGrid = Row(screen, "ChallengeElementGrid", recipes, kChallengeGridPosition, {960, 400}, 20);
    view->NoEventQuestText = screen.SizedLabel("NoEventQuestText", middle, {0, -80}, 40, 800);
    view->UITextList.emplace_back(view->NoEventQuestText);
    Engine::GameObject* completed = screen.Placed("EventCompletedContainer", middle, {0, 0});
    view->EventCompletedContainer = completed;
    EventLayout::Decor(screen, "EventCompletedIcon", completed, "event_completed_icon", {0, 120});
    view->UITextList.emplace_back(ScreenBuilder::Lines(screen.SizedLabel("EventCompletedText", completed, {0, -80}, 44, 800), 2));
}

// Must run after BuildMiddle, since the earnings are placed inside MiddleContainer and so fade and
// slide with it.
void BuildEarnings(const ScreenBuilder& screen, EventPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* earnings = screen.Placed("EarningContainer", view->MiddleContainer->gameObject(), {0, -400});
    view->UITextList.emplace_back(ScreenBuilder::OnDark(screen.SizedLabel("EventQuestRewardText", earnings, {-330, 0}, 34, 260)));
    // An empty holder carries the picture, so the pulses and the shrink scale the holder while
    // EarnEffectPointIcon marks where the flying icon starts.
    view->EventPointIcon = screen.Placed("EventPointIcon", earnings, {-120, 0});
    view->EarnEffectPointIcon = EventLayout::Decor(screen, "EarnEffectPointIcon", view->EventPointIcon.Get(), "icon_eventpoint", {0, 0});
    view->EarnEventPointText = screen.SizedLabel("EarnEventPointText", earnings, {0, 0}, 44, 140);
    view->CoinIcon = screen.Placed("CoinIcon", earnings, {140, 0});
    EventLayout::Decor(screen, "EarnCoinIcon", view->CoinIcon.Get(), "icon_coin", {0, 0});
    view->EarnCoinText = screen.SizedLabel("EarnCoinText", earnings, {270, 0}, 44, 160);
    Engine::UI::Button* complete = BoundButton(screen, view, "CompleteButton", content, "button_confirm", {0, -230},
                                               &EventPanelView::OnCompleteButtonClick);
    // The button hangs on the content and not on the middle group, so it needs its own group for
    // IntroAnimation to fade it.
    view->CompleteButton = complete->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    view->UITextList.emplace_back(screen.SizedLabel("EventCompleteText", complete->gameObject(), {0, 0}, 40, 280));
}

void BuildBottom(const ScreenBuilder& screen, EventPanelView* view, Engine::GameObject* content) {
    // Placed outside BottomContainer, so the intro does not fade the seats.
    view->SeatElementGrid = Row(screen, "SeatElementGrid", content, {0, -470}, {1040, 340}, 10);
    view->BottomContainer = EventLayout::Group(screen, "BottomContainer", content, kBottomPosition, {1000, 120});
    Engine::GameObject* bottom = view->BottomContainer->gameObject();
    Engine::GameObject* progress = screen.Placed("EventProgressContainer", bottom, {0, 0});
    view->EventProgressContainer = progress;
    EventLayout::Decor(screen, "EventProgressFrame", progress, "result_progress_frame", {0, 0});
    Engine::UI::Image* bar = EventLayout::Decor(screen, "EventProgress", progress, "result_progress_fv", {0, 0});
    // The filled type makes the fill amount show as the length of the bar; OnUserEventPointChanged
    // sets it and CompleteAnimation tweens it.
    bar->SetType(Engine::UI::Image::Type::Filled);
    bar->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    bar->SetFillOrigin(0);
    view->EventProgress = bar;
    view->EventProgressText = screen.SizedLabel("EventProgressText", progress, {0, 0}, 36, 300);
    // A child of the bottom group and not of the progress container, so it stays when the progress
    // gives way to the completed text.
    view->BottomEventPointIcon = EventLayout::Decor(screen, "BottomEventPointIcon", bottom, "icon_eventpoint", {-400, 0});
    Engine::GameObject* completed = screen.Placed("BottomEventCompletedContainer", bottom, {0, 0});
    view->BottomEventCompletedContainer = completed;
    view->UITextList.emplace_back(ScreenBuilder::OnDark(screen.SizedLabel("EventAllRewardsText", completed, {0, 0}, 38, 700)));

    BoundButton(screen, view, "EventRecipeButton", content, "event_recipe_button", {-300, -880},
                &EventPanelView::OnEventRecipeButtonClick);
    view->UITextList.emplace_back(screen.SizedLabel("EventRecipeButtonText", content, {-300, -880}, 36, 260));
    Engine::UI::Button* reward = BoundButton(screen, view, "EventRewardButton", content, "event_reward_button",
                                             kRewardButtonPosition, &EventPanelView::OnRewardButtonClick);
    // A separate group lets the reward button come in after the rest of the screen.
    view->EventRewardButton = reward->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    view->UITextList.emplace_back(screen.SizedLabel("EventRewardButtonText", reward->gameObject(), {0, 0}, 36, 260));
}

void BuildGuide(const ScreenBuilder& screen, EventPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* guide = screen.Stretched("EventGuideContainer", content);
    view->EventGuideContainer = guide;
    Engine::UI::Button* blocker = screen.Button("EventGuideBlocker", guide, "", {0, 0});
    Engine::UI::RectTransform* blockerRect = RectOf(blocker);
    // Anchors at both corners with no extra size stretch the blocker over the whole guide, so a
    // tap beside the card closes it.
    blockerRect->SetAnchorMin({0, 0});
    blockerRect->SetAnchorMax({1, 1});
    blockerRect->SetSizeDelta({0, 0});
    blocker->onClick.Subscribe([view] { view->OnCloseEventGuideButtonClick(); });
    // ShowEventGuide darkens this image from transparent to 0.6 black.
    view->EventGuideBlocker = blocker->gameObject()->GetComponent<Engine::UI::Image>();
    Engine::GameObject* card = screen.Placed("EventGuideContent", guide, {0, 0});
    view->EventGuideContent = card;
    screen.Picture("EventGuideBoard", card, "event_guide_board", {0, 0});
    view->UITextList.emplace_back(screen.SizedLabel("EventGuideTitleText", card, {0, 385}, 44, 760));
    view->UITextList.emplace_back(TwoLineLabel(screen, "EventGuideText1", card, {0, 280}, 32, 800));
    // The areas stand at x -260, 0 and 260. The icons join the list in that order, and
    // UpdateEventGuideImage fills it from the left.
    for (int i = 0; i < kGuideRecipeCount; ++i) {
        // Each icon stands on the line of its own area.
        Engine::GameObject* area = screen.Placed("EventGuideRecipeArea" + std::to_string(i + 1), card, {-260.0f + 260.0f * i, 120});
        view->EventGuideRecipeIconList.emplace_back(
            EventLayout::Decor(screen, "EventGuideRecipeIcon" + std::to_string(i + 1), area, "recipe_dummy", {0, 0}));
    }
    view->UITextList.emplace_back(TwoLineLabel(screen, "EventGuideText2", card, {0, -20}, 32, 800));
    view->EventGuideCurrencyIcon = EventLayout::Decor(screen, "EventGuideCurrencyIcon", card, "store_product_gem", {0, -170});
    BoundButton(screen, view, "EventGuideRewardButton", card, "button_confirm", {0, -350}, &EventPanelView::OnEventGuideRewardButtonClick);
    view->UITextList.emplace_back(TwoLineLabel(screen, "EventGuideRewardText", card, {0, -350}, 30, 290));
    BoundButton(screen, view, "CloseEventGuideButton", card, "button_close", {400, 400}, &EventPanelView::OnCloseEventGuideButtonClick);
}

}  // namespace

// Creates the view with its whole widget tree and returns the root. No user data is read here;
// Init supplies the cells, texts and state afterwards. BuildMiddle has to come before
// BuildEarnings, which uses its container.
Engine::GameObject* EventPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("EventPanelView", parent);
    auto* view = screen.root()->AddComponent<EventPanelView>();
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    auto* fade = screen.root()->AddComponent<FadeInAnimation>();
    // The fade acts on the group of the content, so the screen comes in as a whole, apart from the
    // separate groups that IntroAnimation fades.
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    view->TransitionInAnimation = fade;
    // Full screen: the kitchen's taps stop here.
    content->AddComponent<Engine::UI::Image>()->SetColor({0.42f, 0.2f, 0.35f, 1});
    // From the banner down to the bottom buttons.
    screen.FitHeight(content, kContentHeight);
    BuildTop(screen, view, content);
    BuildMiddle(screen, view, content);
    BuildEarnings(screen, view, content);
    BuildBottom(screen, view, content);
    // Hangs directly on the content because the icon flies from the middle area to the bottom one,
    // and belonging to either would tie it to that group's fade.
    view->EffectEventPoint = EventLayout::Group(screen, "EffectEventPoint", content, {0, 0}, {96, 96});
    EventLayout::Decor(screen, "EffectEventPointIcon", view->EffectEventPoint->gameObject(), "icon_eventpoint", {0, 0});
    BuildGuide(screen, view, content);
    return screen.root();
}

}  // namespace ZUV::Views
