/*
 * Plays one entry at a time and keeps those to follow in a list. Calls that play or stop change
 * the track at once but only queue their End and Start notices. Update moves time on, switches
 * entries when they fall due, queues events and completions, and lastly empties the queue to the
 * handlers. Notices share ownership of their entry, so a replaced one lives until its End has been
 * delivered.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace Engine {

namespace {
// Frame-rounding noise must not push an end into the next frame.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    current_.reset();
    next_.clear();
    queue_.clear();
    startedName_.clear();
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(const std::string& name, bool loop) {
    const AnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::Error("Animation not found: " + name + (data_ ? " in " + data_->name() : std::string()));
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animation_ = animation;
    entry->name_ = name;
    entry->loop_ = loop;
    entry->duration_ = animation->duration;
    return entry;
}

void AnimationState::Replace(std::shared_ptr<TrackEntry> entry) {
    if (current_) queue_.push_back({Kind::End, current_, {}});
    current_ = std::move(entry);
    queue_.push_back({Kind::Start, current_, {}});
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(const std::string& name, bool loop) {
    auto entry = MakeEntry(name, loop);
    // A name that is not found leaves the current entry and the appended ones as they were.
    if (!entry) return nullptr;
    next_.clear();
    Replace(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(const std::string& name, bool loop, float delay) {
    auto entry = MakeEntry(name, loop);
    if (!entry) return nullptr;
    if (!current_) {
        // Negative time is a wait: with delay 0.5 the entry starts at -0.5 and plays nothing until
        // it reaches 0, though its Start is queued now.
        entry->trackTime_ = -std::max(0.0f, delay);
        Replace(entry);
        return entry;
    }
    const TrackEntry& last = next_.empty() ? *current_ : *next_.back();
    double begin = delay;
    if (delay <= 0) {
        const double d = last.duration_;
        // A looping 2-second entry at time 3 ends its pass at 4, so delay -0.5 gives 3.5 on that
        // entry's own time.
        if (last.animation_ && d > 0 && last.loop_) begin += d * (1 + std::floor(std::max(0.0, last.trackTime_) / d));
        else begin += std::max(d, last.trackTime_);
    }
    entry->delay_ = std::max(0.0, begin);
    next_.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation() {
    auto entry = std::make_shared<TrackEntry>();
    entry->name_ = kEmptyAnimationName;
    next_.clear();
    Replace(entry);
    return entry;
}

void AnimationState::QueueEvents(const std::shared_ptr<TrackEntry>& entry, double local) {
    const std::vector<AnimationEvent>& events = entry->animation_->events;
    // `nextEvent_` moves on through the reference, so an event is queued once a pass. The scan
    // stops at the first later one, which relies on events being in time order.
    for (std::size_t& i = entry->nextEvent_; i < events.size() && events[i].time <= local + kTimeEpsilon; ++i)
        queue_.push_back({Kind::Event, entry, events[i]});
}

// Ends a pass: its remaining events, then Complete.
void AnimationState::QueueComplete(const std::shared_ptr<TrackEntry>& entry) {
    QueueEvents(entry, entry->duration_);
    entry->nextEvent_ = 0;
    queue_.push_back({Kind::Complete, entry, {}});
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double delta) {
    TrackEntry& e = *entry;
    e.trackTime_ += delta;
    const double to = e.trackTime_;
    // The empty entry has no animation and must stop here, as QueueEvents reads the animation's
    // events.
    if (!e.animation_ || to < 0) return;
    const double d = e.duration_;
    if (!e.loop_) {
        if (e.completed_) return;  // holds its last frame
        if (to + kTimeEpsilon < d) {
            QueueEvents(entry, to);
            return;
        }
        e.completed_ = true;
        QueueComplete(entry);
        return;
    }
    if (d <= 0) {
        // A loop of no length completes once per update that moves it.
        if (delta > 0) QueueComplete(entry);
        return;
    }
    const auto reached = static_cast<std::int64_t>(std::floor((to + kTimeEpsilon) / d));
    // A long step completes each pass it crosses: length 1 at time 2.3 with none done gives two
    // Completes, then events up to 0.3.
    for (; e.loopsDone_ < reached; ++e.loopsDone_) QueueComplete(entry);
    QueueEvents(entry, to - static_cast<double>(e.loopsDone_) * d);
}

void AnimationState::Update(double delta) {
    double left = std::max(0.0, delta);
    while (current_ && !next_.empty()) {
        const double until = std::max(0.0, next_.front()->delay_ - current_->trackTime_);
        if (left + kTimeEpsilon < until) break;
        // The old entry gets only the time up to the switch and the new one the rest: a 0.5 step
        // with 0.2 to go splits into 0.2 and 0.3.
        Advance(current_, until);
        left = std::max(0.0, left - until);
        auto entry = next_.front();
        next_.pop_front();
        Replace(std::move(entry));
    }
    if (current_) Advance(current_, left);
    Deliver();
}

void AnimationState::Deliver() {
    // Handlers may play, append or stop: what they queue is delivered in this same pass.
    while (!queue_.empty()) {
        // Taken off the queue before the call, since a handler may add notices or clear the queue
        // through SetData.
        const Notice notice = std::move(queue_.front());
        queue_.pop_front();
        switch (notice.kind) {
            case Kind::Start:
                // Set first, so a Start handler reads its own animation from animationName.
                startedName_ = notice.entry->name_;
                Start.Invoke(*notice.entry);
                break;
            case Kind::End: End.Invoke(*notice.entry); break;
            case Kind::Complete: Complete.Invoke(*notice.entry); break;
            case Kind::Event: Event.Invoke(*notice.entry, notice.event); break;
        }
    }
}

}  // namespace Engine
