/*
 * Runs coroutines and delayed calls on one thread of control, in passes over static lists. A
 * started routine runs at once to its first wait, which queues its state through Suspend; RunDue
 * later resumes it, and its end wakes the routines waiting for it. Stop and Finish both unlink the
 * state from its owner and release the frame, but a frame that is just executing is released only
 * after it has returned to Resume. Delayed calls are kept apart and run after the routines of the
 * same pass.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Engine {

std::vector<std::shared_ptr<RoutineState>> Scheduler::waiting_;
std::vector<std::shared_ptr<RoutineState>> Scheduler::endOfFrame_;
std::vector<Scheduler::DelayedCall> Scheduler::delayed_;

namespace {

// Frame-rounding noise must not push a wait into the next frame.
constexpr double kTimeEpsilon = 1e-7;

// The handle is cleared first, so a destructor in the frame that leads back here finds nothing to
// destroy a second time.
void DestroyFrame(RoutineState& state) {
    if (state.handle) {
        Routine::Handle handle = state.handle;
        state.handle = nullptr;
        handle.destroy();
    }
}

}  // namespace

void Scheduler::Unlink(RoutineState& state) {
    if (!state.owner) return;
    std::erase_if(state.owner->routines_, [&](const auto& s) { return s.get() == &state; });
    state.owner = nullptr;
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" +
                     (owner->gameObject() ? owner->gameObject()->name() : std::string()) + "' is inactive!");
        handle.destroy();
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->owner = owner;
    // The promise holds the state and the state names the frame, so the two keep each other until
    // DestroyFrame ends the cycle.
    handle.promise().state = state;
    owner->routines_.push_back(state);
    // Listed with the owner before its first step, so a StopAll made during that step reaches it.
    // The routine may already be finished when the handle is returned.
    Resume(state);
    return RoutineHandle(state);
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || state->stopped || !state->handle) return;
    state->wait = WaitKind::None;
    state->until = nullptr;
    // Tells Stop that the frame is executing and must not be destroyed under itself; the check
    // after the step does it instead.
    state->running = true;
    state->handle.resume();
    state->running = false;
    // An exception leaving the body is logged by the promise and also ends here, so its waiters go
    // on as after a normal end.
    if (state->handle.done()) Finish(state);
    else if (state->stopped) DestroyFrame(*state);
}

void Scheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    state->finished = true;
    Unlink(*state);
    DestroyFrame(*state);
    // Moved out first, since a resumed waiter runs arbitrary code. Waiters go on within this same
    // call, not on the next frame.
    auto waiters = std::move(state->waiters);
    for (auto& waiter : waiters)
        if (waiter->wait == WaitKind::Routine) Resume(waiter);
}

void Scheduler::Stop(const RoutineHandle& routine) {
    const std::shared_ptr<RoutineState>& state = routine.State();
    if (!state || state->finished || state->stopped) return;
    state->stopped = true;
    Unlink(*state);
    if (!state->running) DestroyFrame(*state);
    // A stopped routine has taken its last step: whoever waits for it goes on next frame.
    for (auto& waiter : state->waiters)
        if (waiter->wait == WaitKind::Routine && !waiter->stopped) {
            waiter->wait = WaitKind::NextFrame;
            waiter->waitFrame = Time::frameCount;
            waiting_.push_back(waiter);
        }
    state->waiters.clear();
}

void Scheduler::StopAll(Component* owner) {
    // Stop would erase from the list being walked; with the list moved out and each owner cleared,
    // Unlink returns at once.
    auto routines = std::move(owner->routines_);
    owner->routines_.clear();
    for (auto& state : routines) {
        state->owner = nullptr;
        Stop(RoutineHandle(state));
    }
}

void Scheduler::Suspend(const std::shared_ptr<RoutineState>& state) {
    (state->wait == WaitKind::EndOfFrame ? endOfFrame_ : waiting_).push_back(state);
}

// The frame test keeps a wait from ending in the frame it began. With wakeAt 1.0, a time of
// 0.99999995 is due, because the added 1e-7 lifts it to 1.00000005. Until has no frame test, and a
// predicate that throws a std::exception counts as false and is asked again on the next pass.
bool Scheduler::IsDue(const RoutineState& state) {
    switch (state.wait) {
        case WaitKind::NextFrame: return Time::frameCount > state.waitFrame;
        case WaitKind::Seconds:
            return Time::frameCount > state.waitFrame && Time::time + kTimeEpsilon >= state.wakeAt;
        case WaitKind::RealSeconds:
            return Time::frameCount > state.waitFrame && Time::realtimeSinceStartup + kTimeEpsilon >= state.wakeAt;
        case WaitKind::Until:
            try {
                return state.until && state.until();
            } catch (const std::exception& error) {
                Log::Exception(error);
                return false;
            }
        default: return false;
    }
}

// The list is emptied before anything resumes, so a routine that waits again during the pass lands
// in the fresh list and is not visited twice. Without this, a loop around EndOfFrame would never
// leave the pass.
void Scheduler::RunDue(std::vector<std::shared_ptr<RoutineState>>& list, bool endOfFrame) {
    std::vector<std::shared_ptr<RoutineState>> current = std::move(list);
    list.clear();
    std::vector<std::shared_ptr<RoutineState>> kept;
    for (auto& state : current) {
        if (state->finished || state->stopped) continue;
        if (endOfFrame || IsDue(*state)) Resume(state);
        else kept.push_back(std::move(state));
    }
    // Those still waiting began before anything suspended during this pass.
    kept.insert(kept.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list = std::move(kept);
}

void Scheduler::RunRoutinesAndDelayedCalls() {
    RunDue(waiting_, false);
    RunDelayedCalls();
}

void Scheduler::RunEndOfFrame() { RunDue(endOfFrame_, true); }

void Scheduler::Invoke(Component* owner, std::string name, double seconds, std::function<void()> fn,
                       TimeKind kind) {
    // The due time is fixed on the clock chosen here. A negative delay counts as 0, which still
    // means a later frame than this one.
    const double now = kind == TimeKind::Scaled ? Time::time : Time::realtimeSinceStartup;
    delayed_.push_back({owner, owner->Handle(), std::move(name), now + std::max(0.0, seconds), Time::frameCount,
                        kind, std::move(fn)});
}

void Scheduler::RunDelayedCalls() {
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
        const DelayedCall& call = delayed_[i];
        const double now = call.kind == TimeKind::Scaled ? Time::time : Time::realtimeSinceStartup;
        if (!call.cancelled && call.createdFrame < Time::frameCount && now + kTimeEpsilon >= call.dueAt)
            due.push_back(i);
    }
    if (due.empty()) return;
    // Earliest due first, equal times in order of Invoke: due times 0.5, 0.3 and 0.5 at indices 0,
    // 1 and 2 run as 1, 0, 2.
    std::stable_sort(due.begin(), due.end(), [](std::size_t a, std::size_t b) {
        return delayed_[a].dueAt < delayed_[b].dueAt;
    });
    std::vector<std::function<void()>> calls;
    std::vector<std::shared_ptr<ObjectHandle>> owners;
    // All due functions leave the list before the first one runs, since a call may invoke or
    // cancel others and so shift the indices.
    for (std::size_t i : due) {
        delayed_[i].cancelled = true;
        calls.push_back(std::move(delayed_[i].fn));
        owners.push_back(delayed_[i].ownerHandle);
    }
    std::erase_if(delayed_, [](const DelayedCall& c) { return c.cancelled; });
    for (std::size_t k = 0; k < calls.size(); ++k) {
        // Tested right before each call, as an earlier call in this pass can have ended the owner.
        if (!owners[k]->object) continue;
        try {
            calls[k]();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

void Scheduler::CancelInvoke(Component* owner) {
    for (auto& call : delayed_)
        if (call.owner == owner) call.cancelled = true;
    std::erase_if(delayed_, [](const DelayedCall& c) { return c.cancelled; });
}

void Scheduler::CancelInvoke(Component* owner, const std::string& name) {
    for (auto& call : delayed_)
        if (call.owner == owner && call.name == name) call.cancelled = true;
    std::erase_if(delayed_, [](const DelayedCall& c) { return c.cancelled; });
}

bool Scheduler::IsInvoking(const Component* owner) {
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const DelayedCall& c) { return c.owner == owner && !c.cancelled; });
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& c) {
        return c.owner == owner && c.name == name && !c.cancelled;
    });
}

void Scheduler::DropDelayedCalls(Component* owner) { CancelInvoke(owner); }

void Scheduler::Clear() {
    for (auto& s : waiting_) DestroyFrame(*s);
    for (auto& s : endOfFrame_) DestroyFrame(*s);
    waiting_.clear();
    endOfFrame_.clear();
    delayed_.clear();
}

// Routines waiting for another routine are in neither list and so not counted; a stopped one
// counts until the next pass drops it.
std::size_t Scheduler::WaitingCount() { return waiting_.size() + endOfFrame_.size(); }

}  // namespace Engine
