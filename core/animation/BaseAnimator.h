#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace Engine {
class AnimationState;
class SkeletonAnimation;
class SkeletonComponent;
class SkeletonGraphic;
class TrackEntry;
struct AnimationEvent;
}  // namespace Engine

// The game's wrapper around one skeleton: loads its data, plays on one track, and turns the
// skeleton's notifications into plain callbacks.
class BaseAnimator : public Engine::Component {
public:
    static constexpr int DEFAULT_TRACK = 0;

    Engine::Ref<Engine::SkeletonAnimation> WorldSkeleton;
    Engine::Ref<Engine::SkeletonGraphic> UISkeleton;
    std::string CurrentAnimation;

    ~BaseAnimator() override;

    // The world skeleton's state, else the interface skeleton's, else none.
    virtual Engine::AnimationState* AnimationState() const;
    // An empty path keeps the skeleton data already assigned.
    virtual void Init(const std::string& skeletonDataPath);
    // The completion callback runs when a looping animation is ended and when a non-looping
    // one completes; both callbacks hold for every entry of the track until the next call.
    virtual void PlayAnimation(const std::string& animation, bool loop, std::function<void()> completeCallback = {},
                               std::function<void()> startCallback = {});
    virtual void PlayAnimation(const std::vector<std::string>& animations, bool loopInLastAnimation,
                               std::function<void()> completeCallback = {}, std::function<void()> startCallback = {});
    void AppendAnimation(const std::string& animation, bool loop);
    void FlipAnimation(bool flip);
    void StopAnimation();
    void SetEventCallback(std::function<void(const std::string&)> callback);

protected:
    // The world skeleton when there is one, else the interface skeleton.
    Engine::SkeletonComponent* Skeleton() const;
    // Nothing while the skeleton has no data: its placeholder stands still, asking for nothing.
    Engine::AnimationState* PlayableState() const;

private:
    void SetCallbacks(bool loop, std::function<void()> completeCallback, std::function<void()> startCallback);
    void Subscribe();
    void Unsubscribe();
    void OnStart(const Engine::TrackEntry& entry);

    std::function<void()> _startCallback;
    std::function<void()> _endCallback;
    std::function<void()> _completeCallback;
    std::function<void(const std::string&)> _eventCallBack;

    // The state the handlers are on, so a repeated Init never subscribes twice.
    Engine::Ref<Engine::SkeletonComponent> subscribed_;
    Engine::Event<const Engine::TrackEntry&>::Id startId_ = 0, endId_ = 0, completeId_ = 0;
    Engine::Event<const Engine::TrackEntry&, const Engine::AnimationEvent&>::Id eventId_ = 0;
};
