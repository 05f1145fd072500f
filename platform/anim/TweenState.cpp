/*
 * Maps a tween's elapsed time to a pass and a local time, renders that, then runs the callbacks.
 * Killed is tested again after each step that can run foreign code.
 */
#include "platform/anim/TweenState.h"

#include <cmath>

#include "platform/Time.h"

namespace Engine {

namespace {
// Frame-rounding noise must not push an end into the next frame (as for routine waits).
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// Both clocks are noted because the choice between them can change after creation.
TweenState::TweenState() : createdScaled_(Time::time), createdUnscaled_(Time::realtimeSinceStartup) {}

// A delay of 1 and three loops of 2 seconds give 7.
double TweenState::FullDuration() const { return loops < 0 ? kForever : delay + loops * CycleDuration(); }

double TweenState::Elapsed() const {
    return clock == TimeKind::Scaled ? Time::time - createdScaled_ : Time::realtimeSinceStartup - createdUnscaled_;
}

void TweenState::GoTo(double t) {
    if (!IsActive()) return;
    touched = true;
    const double u = t - delay;
    if (u + kTimeEpsilon < 0) return;
    const double d = CycleDuration();
    if (loops >= 0 && u + kTimeEpsilon >= loops * d) {
        // Ends on the last pass at full length, not on the next one at 0.
        Render(loops > 0 ? loops - 1 : 0, d, true);
        if (killed) return;
        completed = true;
        if (onUpdate) onUpdate();
        if (!killed && onComplete) onComplete();
        return;
    }
    const long cycle = d > 0 && std::isfinite(d) ? static_cast<long>(std::floor((u + kTimeEpsilon) / d)) : 0;
    // With a delay of 1 and passes of 2 seconds, t = 5.5 gives pass 2 at 0.5. The epsilon can
    // round up into a pass slightly early, hence the clamp at 0.
    Render(cycle, std::max(0.0, cycle > 0 ? u - static_cast<double>(cycle) * d : u), false);
    if (!killed && onUpdate) onUpdate();
}

void TweenState::Complete() {
    if (!IsActive() || nested || loops < 0) return;
    if (!TargetAlive()) {
        killed = true;
        return;
    }
    GoTo(FullDuration());
}

void TweenState::Release() {
    onUpdate = nullptr;
    onComplete = nullptr;
}

}  // namespace Engine
