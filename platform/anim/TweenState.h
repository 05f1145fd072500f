#pragma once
#include <functional>
#include <limits>

#include "platform/Object.h"
#include "platform/Scheduler.h"
#include "platform/anim/Ease.h"

namespace Engine {

// The timeline of one tween or sequence, shared by the engine and the handles. Internal to
// the tween engine: use Tween, Tweener and Sequence.
class TweenState {
public:
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    TweenState();
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    // One pass from start to end, without delay and loops.
    virtual double CycleDuration() const = 0;
    double FullDuration() const;

    // Moves to `t` seconds after this tween's start (its delay included).
    void GoTo(double t);
    // The time on this tween's own clock since it was created.
    double Elapsed() const;
    // Jumps to the end, running what the end runs; an endless tween ignores it.
    void Complete();
    bool TargetAlive() const { return !hasTarget || target; }
    bool IsActive() const { return !killed && !completed; }
    // Drops the callbacks once the tween is gone, so a callback holding a handle never keeps
    // its own tween alive.
    virtual void Release();
    // Back to the start of a pass; start values stay captured.
    virtual void Rewind() { completed = false; }

    float delay = 0;
    int loops = 1;
    TimeKind clock = TimeKind::Scaled;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Ref<Object> target;
    bool hasTarget = false;

    bool killed = false;
    bool completed = false;
    bool nested = false;
    bool touched = false;

protected:
    // Shows pass `cycle` at `local` seconds into it; `final` is the exact end of the last pass.
    virtual void Render(long cycle, double local, bool final) = 0;

private:
    double createdScaled_;
    double createdUnscaled_;
};

}  // namespace Engine
