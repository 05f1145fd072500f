/*
 * Drives the chef as a loop in which the animation that just ended decides what comes next.
 * PlayThenPick plays a clip and returns to PickNextAction, which idles again, checks a tool or
 * sets the next waypoint and starts the walk. From then on Update moves the chef frame by frame
 * until Arrive makes the waypoint current and calls PickNextAction again. The waypoint pair and
 * the idle count are the shared state; a null next waypoint means standing still.
 */
#include "kitchen/PlayerView.h"

#include <cmath>

#include "core/animation/PlayerAnimator.h"
#include "core/services/SecureRandom.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ViewManager.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserCustomizationSpot.h"
#include "kitchen/MapView.h"
#include "kitchen/PlayerSpot.h"
#include "kitchen/WorldBuilder.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// The walk's speed is given in sprite pixels; the world holds 100 of them a unit.
constexpr float kPixelsPerUnit = 100;

float Length(Engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// A missing spot gives id 0, so the skin can be updated with part of the outfit absent.
int CustomizationIdOf(const std::shared_ptr<Business::UserCustomizationSpot>& spot) {
    return spot ? spot->CustomizationId() : 0;
}

}  // namespace

void PlayerView::Init(Engine::GameObject* initialWaypoint) {
    // Drops the subscriptions of an earlier Init, so a repeated call doesn't update the skin
    // several times per change.
    ClearDisposables();
    _currentWaypoint = initialWaypoint;
    _nextWaypoint.Reset();
    transform()->SetPosition(initialWaypoint->transform()->position());
    const auto& service = UserService();
    PlayerHead = service->GetUserCustomizationSpot("PlayerHead");
    PlayerBody = service->GetUserCustomizationSpot("PlayerBody");
    PlayerHat = service->GetUserCustomizationSpot("PlayerHat");
    PlayerAnimator->Init(kSkeletonDataPath);
    OnPlayerCustomizationChanged();
    _idleAnimationCount = Tavlek::SecureRandom::Range(1, 2);
    UpdateStandSpotAnimation();
    for (const auto& spot : {PlayerHead, PlayerBody, PlayerHat})
        if (spot)
            AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(spot, "CustomizationId",
                                                                      [this] { OnPlayerCustomizationChanged(); }));
}

void PlayerView::OnPlayerCustomizationChanged() {
    PlayerAnimator->UpdatePlayerSkin(CustomizationIdOf(PlayerHead), CustomizationIdOf(PlayerBody),
                                     CustomizationIdOf(PlayerHat));
}

// Alternates "IdleUI" with a random numbered idle. Only the end of "IdleUI" leads to
// PickNextAction; a numbered idle comes back here and is followed by "IdleUI". With an idle count
// of 1, the chef plays "IdleUI", a numbered idle and "IdleUI" again before looking for a waypoint.
void PlayerView::UpdateStandSpotAnimation() {
    if (PlayerAnimator->CurrentAnimation == "IdleUI") {
        const std::string idle = "Idle" + std::to_string(Tavlek::SecureRandom::Range(1, 4));
        PlayerAnimator->PlayAnimation(idle, false, [this] { UpdateStandSpotAnimation(); });
        return;
    }
    PlayThenPick("IdleUI");
}

void PlayerView::PlayThenPick(const std::string& animation) {
    PlayerAnimator->PlayAnimation(animation, false, [this] { PickNextAction(); });
}

void PlayerView::PickNextAction() {
    const std::string current = PlayerAnimator->CurrentAnimation;
    // "Walk" loops without a callback, so it is still current when Arrive calls this.
    if (current == "Walk") {
        const std::string& name = _currentWaypoint->name();
        if (name.find(PlayerSpot::CheckSpotPrefix) == std::string::npos) {
            _idleAnimationCount = Tavlek::SecureRandom::Range(1, 2);
            PlayThenPick("IdleUI");
            return;
        }
        // The last character of the name is the cook spot's number, "CheckSpot2" giving 2, so
        // these names must end in a single digit.
        const auto spot = UserService()->GetUserCookSpot(name.back() - '0');
        // With no idles left, the chef moves on after a single "IdleUI", preceded by "CheckTool"
        // if the spot is cooking.
        _idleAnimationCount = 0;
        PlayThenPick(spot && spot->ActionType() == "Cook" ? "CheckTool" : "IdleUI");
        return;
    }
    if (current == "CheckTool") {
        _idleAnimationCount = 0;
        PlayThenPick("IdleUI");
        return;
    }
    if (_idleAnimationCount > 0) {
        --_idleAnimationCount;
        UpdateStandSpotAnimation();
        return;
    }
    MapView* map = ViewManager()->MapView.Get();
    _nextWaypoint = map ? map->GetNextWaypoint(_currentWaypoint.Get()) : nullptr;
    // With no map or no waypoint to go to, the chef keeps idling and asks again after the next
    // "IdleUI".
    if (!_nextWaypoint) {
        UpdateStandSpotAnimation();
        return;
    }
    UpdateCharacterOrientation();
    PlayerAnimator->StopAnimation();
    PlayerAnimator->PlayAnimation("Walk", true);
}

// Flipped means facing right. A target straight above or below keeps the current facing, and
// standing still turns the chef back to unflipped.
void PlayerView::UpdateCharacterOrientation() {
    if (!_nextWaypoint) {
        PlayerAnimator->FlipAnimation(false);
        return;
    }
    const float targetX = _nextWaypoint->transform()->position().x;
    const float x = transform()->position().x;
    if (targetX > x) PlayerAnimator->FlipAnimation(true);
    else if (targetX < x) PlayerAnimator->FlipAnimation(false);
}

void PlayerView::Update() {
    if (!_nextWaypoint) return;
    // 120 * 0.5 / 100 is 0.6 world units per second, or 0.01 in a frame of 1/60 second.
    const float step = _movementSpeed * static_cast<float>(Engine::Time::deltaTime) * 0.5f / kPixelsPerUnit;
    const Engine::Vector3 target = _nextWaypoint->transform()->position();
    const Engine::Vector3 position = transform()->position();
    const float distance = Length(target - position);
    // The check avoids dividing by zero when the chef already stands on the target.
    if (distance > 0) transform()->SetPosition(position + (target - position) * (step / distance));
    // Half a step of tolerance catches a small overshoot as well as a near miss: with a step of
    // 0.01, a chef 0.006 away lands 0.004 past the target and still arrives.
    if (Length(target - transform()->position()) <= step / 2) Arrive();
}

void PlayerView::Arrive() {
    transform()->SetPosition(_nextWaypoint->transform()->position());
    _currentWaypoint = _nextWaypoint;
    // Cleared before the next action is picked, so that Update stops moving the chef while he
    // idles or checks a tool.
    _nextWaypoint.Reset();
    UpdateCharacterOrientation();
    PickNextAction();
}

Engine::GameObject* PlayerView::Build(Engine::GameObject* parent) {
    auto* animator = WorldBuilder::Skeleton<::PlayerAnimator>("PlayerView", parent, {0, 0});
    auto* view = animator->gameObject()->AddComponent<PlayerView>();
    view->PlayerAnimator = animator;
    return animator->gameObject();
}

}  // namespace ZUV::Views
