#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
struct RoutineState;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Routine };

// The return type of a routine body: `Engine::Routine Fade() { ...; co_await Engine::Seconds(1); }`.
// The body does not run until a component starts it with StartRoutine.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine();
    // Gives the frame to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What StartRoutine returns: a handle to stop the routine or to wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    const std::shared_ptr<RoutineState>& State() const { return state_; }
    explicit operator bool() const { return state_ != nullptr; }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    std::int64_t waitFrame = 0;
    std::function<bool()> until;
    std::vector<std::shared_ptr<RoutineState>> waiters;
};

// Waits. `co_await` any of them inside a routine body.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Scaled time: never elapses at time scale 0. s <= 0 waits for the next frame.
inline WaitAwaiter Seconds(double s) { return {WaitKind::Seconds, s, {}}; }
inline WaitAwaiter RealSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
inline WaitAwaiter Until(std::function<bool()> predicate) { return {WaitKind::Until, 0, std::move(predicate)}; }

}  // namespace Engine
