#pragma once
#include <deque>
#include <memory>
#include <string>

#include "platform/Event.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"

namespace Engine {

// The one animation track of a skeleton. Playing, appending and stopping only queue
// notifications; the skeleton's update delivers them, in order, at its end, so a handler
// never runs inside the call that caused it.
class AnimationState {
public:
    static constexpr const char* kEmptyAnimationName = "<empty>";

    // Clears the track and what is queued, without notifications.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Replaces the current entry (End of it, then Start of the new one) and drops the appended
    // ones. Null, with a logged error, for a name the data does not hold.
    std::shared_ptr<TrackEntry> SetAnimation(const std::string& name, bool loop);
    // Queues behind the last entry: with delay <= 0 it begins when that one completes (its
    // current loop, when looping) plus delay, else `delay` seconds after that one begins.
    std::shared_ptr<TrackEntry> AddAnimation(const std::string& name, bool loop, float delay);
    // Replaces the current entry with one that shows nothing and never completes.
    std::shared_ptr<TrackEntry> SetEmptyAnimation();

    std::shared_ptr<TrackEntry> GetCurrent() const { return current_; }
    // The animation whose Start was delivered last; empty before any.
    const std::string& animationName() const { return startedName_; }

    // Advances the track by `delta` seconds and delivers what is queued.
    void Update(double delta);

    Engine::Event<const TrackEntry&> Start;
    Engine::Event<const TrackEntry&> End;
    Engine::Event<const TrackEntry&> Complete;
    Engine::Event<const TrackEntry&, const AnimationEvent&> Event;

private:
    enum class Kind { Start, End, Complete, Event };
    struct Notice {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        AnimationEvent event;
    };

    std::shared_ptr<TrackEntry> MakeEntry(const std::string& name, bool loop);
    void Replace(std::shared_ptr<TrackEntry> entry);
    void Advance(const std::shared_ptr<TrackEntry>& entry, double delta);
    // The events of the current pass whose time `local` has reached.
    void QueueEvents(const std::shared_ptr<TrackEntry>& entry, double local);
    void QueueComplete(const std::shared_ptr<TrackEntry>& entry);
    void Deliver();

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<TrackEntry> current_;
    std::deque<std::shared_ptr<TrackEntry>> next_;
    std::deque<Notice> queue_;
    std::string startedName_;
};

}  // namespace Engine
