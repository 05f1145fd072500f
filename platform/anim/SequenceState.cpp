/*
 * Plays tweens and callbacks kept sorted by start time. Place adds items and stretches the total
 * length; Render turns a pass number and local time into Play calls covering the stretch since the
 * last frame. The pass and position reached are remembered between calls, and a position of -1
 * lets a callback at time 0 still fire.
 */
#include "platform/anim/SequenceState.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr double kTimeEpsilon = 1e-7;
// A real-time clock can jump by the length of an application pause; passes beyond this many
// are skipped rather than replayed.
constexpr long kMaxPassesPerUpdate = 100;
}  // namespace

void SequenceState::Place(Item item) {
    const double end = item.at + (item.tween ? item.tween->FullDuration() : 0);
    duration_ = std::max(duration_, end);
    // Items at one time keep the order they were added in.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.at,
                               [](double t, const Item& other) { return t < other.at; });
    items_.insert(at, std::move(item));
}

void SequenceState::Append(std::shared_ptr<TweenState> tween) {
    // Taken before Place stretches the duration: after appending tweens of 2 and 3 seconds this is
    // 2 while the duration is 5, so a Join starts beside the second.
    lastAppendAt_ = duration_;
    Place({duration_, std::move(tween), nullptr});
}

void SequenceState::Join(std::shared_ptr<TweenState> tween) { Place({lastAppendAt_, std::move(tween), nullptr}); }

void SequenceState::Insert(double at, std::shared_ptr<TweenState> tween) {
    Place({std::max(0.0, at), std::move(tween), nullptr});
}

// The last append time stays as it was, so a Join after an interval still starts with the tween
// before it.
void SequenceState::AppendInterval(double seconds) { duration_ += std::max(0.0, seconds); }

void SequenceState::AppendCallback(std::function<void()> callback) { Place({duration_, nullptr, std::move(callback)}); }

void SequenceState::InsertCallback(double at, std::function<void()> callback) {
    Place({std::max(0.0, at), nullptr, std::move(callback)});
}

void SequenceState::Play(double from, double to) {
    for (const Item& item : items_) {
        if (killed) return;
        if (item.callback) {
            // The start is excluded and the end included: a callback at 1.0 runs in Play(0.5, 1.0)
            // and not again in Play(1.0, 1.5).
            if (from + kTimeEpsilon < item.at && item.at <= to + kTimeEpsilon) item.callback();
            continue;
        }
        TweenState& tween = *item.tween;
        if (!tween.IsActive() || to + kTimeEpsilon < item.at) continue;
        if (!tween.TargetAlive()) tween.killed = true;
        else tween.GoTo(to - item.at);
    }
}

void SequenceState::Render(long cycle, double local, bool) {
    if (cycle != cycle_) {
        // Finishes the old pass before any later one begins.
        Play(position_, duration_);
        // Passes skipped whole by one long frame still run their callbacks once each.
        for (long c = std::max(cycle_ + 1, cycle - kMaxPassesPerUpdate); c < cycle && !killed; ++c) {
            Rewind();
            Play(-1, duration_);
        }
        Rewind();
        // Must follow Rewind, which sets the pass number back to 0.
        cycle_ = cycle;
    }
    if (killed) return;
    Play(position_, local);
    position_ = local;
}

void SequenceState::Rewind() {
    TweenState::Rewind();
    cycle_ = 0;
    position_ = -1;
    for (const Item& item : items_)
        if (item.tween && !item.tween->killed) item.tween->Rewind();
}

void SequenceState::Release() {
    TweenState::Release();
    for (Item& item : items_) {
        if (item.tween) {
            // Finished tweens keep their completed state; the rest are marked killed, since
            // nothing will drive them any more.
            if (!item.tween->completed) item.tween->killed = true;
            item.tween->Release();
        }
        item.callback = nullptr;
    }
}

}  // namespace Engine
