/*
 * Ties coroutine frames to the scheduler: a wait writes its condition into the routine's shared
 * state and queues it, while waiting for another routine only adds the waiter to that routine's
 * list.
 */
#include "platform/Routine.h"

#include <exception>

#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"

namespace Engine {

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception in a routine");
    }
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const { return state_ && !state_->finished && !state_->stopped; }

void RoutineHandle::await_suspend(Routine::Handle waiter) const {
    // The waiter enters no scheduler queue here; the end or stop of the awaited routine takes it
    // up again.
    const std::shared_ptr<RoutineState>& self = waiter.promise().state;
    self->wait = WaitKind::Routine;
    state_->waiters.push_back(self);
}

void WaitAwaiter::await_suspend(Routine::Handle handle) {
    const std::shared_ptr<RoutineState>& state = handle.promise().state;
    state->waitFrame = Time::frameCount;
    state->until = std::move(until);
    if ((kind == WaitKind::Seconds || kind == WaitKind::RealSeconds) && seconds <= 0) kind = WaitKind::NextFrame;
    state->wait = kind;
    // A moment on the clock of the wait: Seconds(2) at Time::time 10 gives 12.
    state->wakeAt = (kind == WaitKind::Seconds ? Time::time : Time::realtimeSinceStartup) + seconds;
    Scheduler::Suspend(state);
}

}  // namespace Engine
