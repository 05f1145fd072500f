/*
 * Connects one skeleton component on the same game object to the game's callbacks. Init finds the
 * component, optionally loads data into it and subscribes to its four events; until then there is
 * no skeleton and the play calls only store their callbacks. Each play call replaces the callbacks
 * first and then changes the track, and the track's events come back through the handlers to
 * whichever callbacks are stored at that moment.
 */
#include "core/animation/BaseAnimator.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/resources/Resources.h"

namespace {

// A callback may start another animation and so replace itself while it runs.
void Run(const std::function<void()>& callback) {
    if (!callback) return;
    const auto copy = callback;
    copy();
}

}  // namespace

// The handlers capture this, so they must be off the skeleton's events before the animator is
// gone.
BaseAnimator::~BaseAnimator() { Unsubscribe(); }

Engine::SkeletonComponent* BaseAnimator::Skeleton() const {
    if (WorldSkeleton) return WorldSkeleton.Get();
    return UISkeleton.Get();
}

Engine::AnimationState* BaseAnimator::AnimationState() const {
    Engine::SkeletonComponent* skeleton = Skeleton();
    return skeleton ? &skeleton->animationState() : nullptr;
}

Engine::AnimationState* BaseAnimator::PlayableState() const {
    Engine::SkeletonComponent* skeleton = Skeleton();
    return skeleton && skeleton->skeletonData() ? &skeleton->animationState() : nullptr;
}

void BaseAnimator::Init(const std::string& skeletonDataPath) {
    WorldSkeleton = gameObject()->GetComponent<Engine::SkeletonAnimation>();
    UISkeleton = gameObject()->GetComponent<Engine::SkeletonGraphic>();
    Engine::SkeletonComponent* skeleton = Skeleton();
    if (!skeletonDataPath.empty() && skeleton) {
        // When loading yields nothing, the skeleton keeps the data it had.
        if (auto data = Engine::Resources::LoadSkeletonData(skeletonDataPath)) skeleton->SetSkeletonData(data);
    }
    // Unsubscribe works on subscribed_, not on Skeleton(), because the lookup above may have found
    // a different component from the one that holds the old handlers.
    Unsubscribe();
    Subscribe();
    // The stand-in skeleton never blends, so a mix duration of 0 holds by itself.
}

void BaseAnimator::Subscribe() {
    Engine::SkeletonComponent* skeleton = Skeleton();
    if (!skeleton) return;
    Engine::AnimationState& state = skeleton->animationState();
    startId_ = state.Start.Subscribe([this](const Engine::TrackEntry& entry) { OnStart(entry); });
    endId_ = state.End.Subscribe([this](const Engine::TrackEntry&) { Run(_endCallback); });
    completeId_ = state.Complete.Subscribe([this](const Engine::TrackEntry&) { Run(_completeCallback); });
    eventId_ = state.Event.Subscribe([this](const Engine::TrackEntry&, const Engine::AnimationEvent& event) {
        if (!_eventCallBack) return;
        // Copied for the same reason as in Run, which cannot be used here because it passes no
        // argument.
        const auto copy = _eventCallBack;
        copy(event.name);
    });
    subscribed_ = skeleton;
}

void BaseAnimator::Unsubscribe() {
    Engine::SkeletonComponent* skeleton = subscribed_.Get();
    if (!skeleton) return;
    Engine::AnimationState& state = skeleton->animationState();
    state.Start.Unsubscribe(startId_);
    state.End.Unsubscribe(endId_);
    state.Complete.Unsubscribe(completeId_);
    state.Event.Unsubscribe(eventId_);
    subscribed_.Reset();
}

void BaseAnimator::OnStart(const Engine::TrackEntry& entry) {
    // Set before the start callback runs, so that callback already reads the new name. A queued
    // animation changes it only when its turn comes.
    CurrentAnimation = entry.animationName();
    Run(_startCallback);
}

void BaseAnimator::SetCallbacks(bool loop, std::function<void()> completeCallback,
                                std::function<void()> startCallback) {
    _startCallback = std::move(startCallback);
    // At most one of the two is set: a looping animation reports when it ends, not after each
    // pass. The callback is copied here because the next line may still need to move it.
    _endCallback = loop ? completeCallback : nullptr;
    _completeCallback = loop ? nullptr : std::move(completeCallback);
}

void BaseAnimator::PlayAnimation(const std::string& animation, bool loop, std::function<void()> completeCallback,
                                 std::function<void()> startCallback) {
    // Replaced before the track changes, so events raised by the change reach the new callbacks.
    SetCallbacks(loop, std::move(completeCallback), std::move(startCallback));
    // A non-looping entry holds its last frame until something replaces it.
    if (Engine::AnimationState* state = PlayableState()) state->SetAnimation(animation, loop);
}

void BaseAnimator::PlayAnimation(const std::vector<std::string>& animations, bool loopInLastAnimation,
                                 std::function<void()> completeCallback, std::function<void()> startCallback) {
    SetCallbacks(loopInLastAnimation, std::move(completeCallback), std::move(startCallback));
    Engine::AnimationState* state = PlayableState();
    if (!state || animations.empty()) return;
    state->SetAnimation(animations.front(), false);
    // The first entry replaces the track and the rest queue behind it. With three names and
    // looping requested, the first two play once and only the third loops.
    for (std::size_t i = 1; i < animations.size(); ++i)
        state->AddAnimation(animations[i], loopInLastAnimation && i + 1 == animations.size(), 0);
}

void BaseAnimator::AppendAnimation(const std::string& animation, bool loop) {
    if (Engine::AnimationState* state = PlayableState()) state->AddAnimation(animation, loop, 0);
}

void BaseAnimator::FlipAnimation(bool flip) {
    // Needs only the component, so a flip is applied even while no skeleton data is assigned.
    if (Engine::SkeletonComponent* skeleton = Skeleton()) skeleton->SetFlipX(flip);
}

void BaseAnimator::StopAnimation() {
    if (Engine::AnimationState* state = PlayableState()) state->SetEmptyAnimation();
}

void BaseAnimator::SetEventCallback(std::function<void(const std::string&)> callback) {
    _eventCallBack = std::move(callback);
}
