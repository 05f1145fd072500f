/*
 * Draws one level of the reward track and animates its change to claimed or to next in line.
 * Resubscribe compares the cell's level with the player's current one and sets every part to
 * match. The Init...Animation methods then put the cell back to its look before the change, and
 * the matching coroutine plays it forward, so each pair must run in that order. Tweens and waits
 * both use real time, which keeps them in step when game time is slowed or stopped.
 */
#include "events/EventRewardElementView.h"

#include "core/views/RewardDisplay.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/EventReward.h"
#include "data/business/Ingredient.h"
#include "data/business/Reward.h"
#include "data/business/UserData.h"
#include "data/business/Vocabularies.h"
#include "events/EventLayout.h"
#include "core/views/UISprite.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Business::RewardType;

// Gives the number of a level not yet reached its own rich-text colour; reached levels are written
// as plain digits in the label's colour.
std::string Ahead(int level) { return "<color=#605E57>" + std::to_string(level) + "</color>"; }

// The forwarding reference lets this take the temporary that a tween call returns as well as a
// named tween.
template <class Tween>
void Linear(Tween&& tween) {
    tween.SetEase(Engine::Ease::Linear).SetUnscaled();
}

}  // namespace

// The reward must be stored before Resubscribe, which dereferences it at once, so null is not
// accepted.
void EventRewardElementView::Init(std::shared_ptr<Business::EventReward> eventReward) {
    UpdateScrollView();
    _eventReward = std::move(eventReward);
    Resubscribe();
}

// With the player at level 3, cells 1 to 3 show as claimed, cell 4 shows the arrow, the progress
// and the next label, and cells from 5 on show none of these.
void EventRewardElementView::Resubscribe() {
    const auto& data = *UserService()->UserData();
    const int current = data.CurrentEventRewardLevel();
    const int level = _eventReward->Level();
    UpdateReward();
    // The first level has no cell above it to connect to, so it goes without the top frame.
    TopFrame->SetActive(level > 1);
    const bool next = level == current + 1;
    BarArrow->SetActive(next);
    ProgressContainer->SetActive(next);
    // Written only for the next level, for example "40/100". The other cells hide the container,
    // so its old text does not matter.
    if (next) ProgressText->SetText(std::to_string(data.UserEventPoint()) + "/" + std::to_string(_eventReward->RequireEventPoint()));
    ShowLevel(current >= level);
    NextText->gameObject()->SetActive(next);
}

// Only the first reward of the group is shown, even if the group holds more. An empty group or an
// unknown ingredient or customization returns early and leaves the icon and text as they were.
void EventRewardElementView::UpdateReward() {
    const auto& service = UserService();
    const auto rewards = service->GetRewardList(_eventReward->RewardGroup());
    if (rewards.empty()) return;
    const auto& reward = *rewards.front();
    const std::string& type = reward.RewardType();
    auto* manager = ViewManager();
    const std::string amount = " x " + std::to_string(reward.RewardAmount());
    if (RewardDisplay::IsCurrency(type)) {
        SetNativeSprite(manager, RewardIcon.Get(), RewardDisplay::CurrencyIconName(type));
        // The text key is built from the type string, so each currency type needs a UI text named
        // after it with "Text" appended.
        RewardText->SetText(service->GetUIText(type + "Text") + amount);
    } else if (type == RewardType::Ingredient) {
        const auto ingredient = service->GetIngredient(reward.RewardReferenceId());
        if (!ingredient) return;
        SetNativeSprite(manager, RewardIcon.Get(), ingredient->Icon());
        RewardText->SetText(service->GetUIText(ingredient->IngredientType() + "Text") + amount);
    } else if (type == RewardType::Customization) {
        const auto customization = service->GetCustomization(reward.RewardReferenceId());
        if (!customization) return;
        // Without a manager or a sprite the old icon stays, but the label below is still updated.
        if (auto sprite = manager ? manager->GetCustomizationSprite(reward.RewardReferenceId()) : std::nullopt) {
            RewardIcon->SetSprite(*sprite);
            RewardIcon->SetNativeSize();
        }
        // No amount is added here, unlike for currencies and ingredients.
        RewardText->SetText(service->GetUIText(customization->CustomizationType() + "Text"));
    }
}

void EventRewardElementView::ShowLevel(bool reached) {
    const int level = _eventReward->Level();
    SetUISprite(ViewManager(), LevelFrame.Get(),
                                   reached ? "event_reward_number_frame" : "event_reward_number_frame_empty");
    // The type has to follow the sprite: the empty frame is drawn sliced and the filled one
    // simple. Both animation methods repeat this pairing.
    LevelFrame->SetType(reached ? Engine::UI::Image::Type::Simple : Engine::UI::Image::Type::Sliced);
    LevelText->SetText(reached ? std::to_string(level) : Ahead(level));
    ClaimedContainer->SetActive(reached);
    // Outside the animation the bar is either full or empty; partial progress appears only in the
    // text.
    BarProgress->transform()->SetLocalScale({1, reached ? 1.0f : 0.0f, 1});
}

// Relies on the hierarchy: the parent is the scrolled content and the grandparent carries the
// ScrollRect. Without that component nothing moves.
void EventRewardElementView::ScrollToPosition() {
    // Cells made in this same frame have no final position until the layout has run, so it is
    // forced before any position is read.
    Engine::UI::Canvas::ForceUpdateCanvases();
    auto* content = Engine::UI::RectTransform::Of(transform()->parent()->gameObject());
    Engine::Transform* scrollTransform = content->transform()->parent();
    auto* scroll = scrollTransform ? scrollTransform->gameObject()->GetComponent<Engine::UI::ScrollRect>() : nullptr;
    if (!scroll) return;
    // Leftover scrolling speed would otherwise carry the list away from the position set below.
    scroll->StopMovement();
    // Both points are taken in the scroll view's space, so their difference is the same however
    // far the list is already scrolled.
    const Engine::Vector3 contentPosition = scrollTransform->InverseTransformPoint(content->transform()->position());
    const Engine::Vector3 cellPosition = scrollTransform->InverseTransformPoint(transform()->position());
    // With the content at 0 and the cell at -290, the new position is 0 + 290 - 71 = 219, which
    // puts the cell at 219 - 290 = -71.
    content->SetAnchoredPosition({content->anchoredPosition().x, contentPosition.y - cellPosition.y - kScrollOffset});
}

// The player's data already counts this level as reached, so Resubscribe has drawn it as claimed;
// this takes the cell back to its look just before.
void EventRewardElementView::InitCollectAnimation() {
    SetUISprite(ViewManager(), LevelFrame.Get(), "event_reward_number_frame_empty");
    LevelFrame->SetType(Engine::UI::Image::Type::Sliced);
    LevelText->SetText(Ahead(_eventReward->Level()));
    ProgressContainer->SetActive(true);
    const std::string require = std::to_string(_eventReward->RequireEventPoint());
    // Shows the goal as just met, for example "100/100", whatever the player's points are now.
    ProgressText->SetText(require + "/" + require);
    ClaimedContainer->SetActive(false);
    // Starts oversized so that CollectAnimation can shrink it to 1 like a stamp coming down.
    ClaimedContainer->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    BarProgress->transform()->SetLocalScale({1, 0, 1});
}

Engine::Routine EventRewardElementView::CollectAnimation() {
    co_await Engine::RealSeconds(0.5);
    if (TopFrame->activeSelf()) {
        Engine::TweenScaleY(BarProgress->transform(), 1, 0.3f).SetUnscaled();
        // Starting a tween does not wait for it, so each wait repeats the tween's duration. Change
        // the two together, or steps will overlap or leave gaps.
        co_await Engine::RealSeconds(0.3);
    }
    Engine::Transform* frame = LevelFrame->transform();
    Linear(Engine::TweenScale(frame, 1.1f, 0.1f));
    co_await Engine::RealSeconds(0.1);
    // The frame is swapped at the peak of the pulse, between growing to 1.1 and shrinking back.
    SetUISprite(ViewManager(), LevelFrame.Get(), "event_reward_number_frame");
    LevelFrame->SetType(Engine::UI::Image::Type::Simple);
    LevelText->SetText(std::to_string(_eventReward->Level()));
    Linear(Engine::TweenScale(frame, 1, 0.1f));
    co_await Engine::RealSeconds(0.1);
    Linear(Engine::TweenScale(ProgressContainer->transform(), 1.1f, 0.1f));
    co_await Engine::RealSeconds(0.1);
    ProgressContainer->SetActive(false);
    // The scale is reset while the container is hidden; InitCollectAnimation does not restore it,
    // so a later showing would start at 1.1.
    ProgressContainer->transform()->SetLocalScale({1, 1, 1});
    ClaimedContainer->SetActive(true);
    Linear(Engine::TweenScale(ClaimedContainer->transform(), 1, 0.1f));
    co_await Engine::RealSeconds(0.1);
}

void EventRewardElementView::InitNextAnimation() {
    // Lifts the arrow 70 above its anchor for NextAnimation to slide down. The arrow itself must
    // already have been switched on by Resubscribe.
    Engine::UI::RectTransform::Of(BarArrow.Get())->SetAnchoredPosition({0, 70});
    NextText->gameObject()->SetActive(false);
}

Engine::Routine EventRewardElementView::NextAnimation() {
    co_await Engine::RealSeconds(0.1);
    Engine::TweenAnchorPosY(Engine::UI::RectTransform::Of(BarArrow.Get()), 0.5f, 0.4f).SetUnscaled();
    // The slide takes 0.4 of these 0.6 seconds; the rest is a short pause before the label pops
    // up.
    co_await Engine::RealSeconds(0.6);
    Engine::GameObject* next = NextText->gameObject();
    next->SetActive(true);
    Linear(Engine::TweenScale(next->transform(), 1.1f, 0.1f));
    co_await Engine::RealSeconds(0.1);
    Linear(Engine::TweenScale(next->transform(), 1, 0.1f));
    co_await Engine::RealSeconds(0.1);
}

Engine::GameObject* EventRewardElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("EventRewardElementView", parent);
    auto* view = screen.root()->AddComponent<EventRewardElementView>();
    // The height of 180 has to equal kCellHeight in the reward panel, which computes the length of
    // the list from it.
    screen.MakeCell({880, 180});
    // The first child: the scroll view's culling switches it.
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    EventLayout::Decor(screen, "CellBoard", content, "event_reward_cell", {60, 0});
    view->Bar = EventLayout::Decor(screen, "Bar", content, "event_reward_bar", {-360, 0});
    view->BarProgress = EventLayout::Decor(screen, "BarProgress", view->Bar->gameObject(), "event_reward_bar_progress", {0, 0});
    view->TopFrame = EventLayout::Decor(screen, "TopFrame", content, "event_reward_bar_top", {-360, 90})->gameObject();
    view->LevelFrame = EventLayout::Decor(screen, "LevelFrame", content, "event_reward_number_frame", {-360, 0});
    view->LevelText = screen.SizedLabel("LevelText", view->LevelFrame->gameObject(), {0, 0}, 40, 90);
    // The arrow hangs on an anchor of its own, so the animations can move it with small offsets
    // around zero instead of positions within the cell.
    Engine::GameObject* arrowAnchor = screen.Placed("BarArrowAnchor", content, {-440, 0});
    view->BarArrow = EventLayout::Decor(screen, "BarArrow", arrowAnchor, "event_reward_arrow", {0, 0})->gameObject();
    // The gem is only a starting sprite, replaced once UpdateReward finds an icon for the reward.
    view->RewardIcon = EventLayout::Decor(screen, "RewardIcon", content, "icon_gem", {-220, 0});
    view->RewardText = screen.SizedLabel("RewardText", content, {20, 30}, 36, 360);
    Engine::GameObject* progress = screen.Placed("ProgressContainer", content, {20, -40});
    view->ProgressContainer = progress;
    view->ProgressText = screen.SizedLabel("ProgressText", progress, {0, 0}, 32, 300);
    Engine::GameObject* claimed = screen.Placed("ClaimedContainer", content, {330, 0});
    view->ClaimedContainer = claimed;
    EventLayout::Decor(screen, "ClaimedIcon", claimed, "event_reward_claimed", {0, 0});
    view->UITextList.emplace_back(screen.SizedLabel("EventRewardClaimedText", claimed, {0, -55}, 26, 160));
    // Shares its place with the claimed container. The two do not collide, since a level above the
    // current one cannot also be reached.
    view->NextText = screen.SizedLabel("EventRewardNextText", content, {330, 0}, 36, 160);
    view->UITextList.emplace_back(view->NextText);
    return screen.root();
}

}  // namespace ZUV::Views
