/*
 * Drives the engine frame by frame. Each frame reads the clock, runs the platform callbacks, then
 * takes input, updates, drawing, destruction and scene loading through a fixed order of phases,
 * with hooks between the built-in steps. One static state holds the clock, the hooks and the queue
 * of posted callbacks. Init has to set up the clock and time before frames run; Step and RunFor
 * advance a virtual clock by given amounts.
 */
#include "platform/Application.h"

#include <cmath>
#include <exception>
#include <map>
#include <vector>

#include "platform/Hierarchy.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"

namespace Engine {

bool Application::paused_ = false;
bool Application::quitting_ = false;
Event<bool> Application::PauseChanged;
Event<> Application::Quitting;

namespace {

struct Hook {
    Application::HookId id;
    std::function<void()> fn;
};

struct State {
    std::shared_ptr<IClock> clock = std::make_shared<RealClock>();
    // The same object as `clock` when that is virtual, otherwise null; it does not own it.
    VirtualClock* virtualClock = nullptr;
    std::int64_t startMicros = 0;
    std::int64_t lastFrameMicros = 0;
    // Game time not yet used up by fixed steps, carried from frame to frame.
    double fixedAccumulator = 0;
    // With the frame they were queued in: they run in phase 2 of a later frame.
    std::vector<std::pair<std::int64_t, std::function<void()>>> callbacks;
    std::map<Phase, std::vector<Hook>> hooks;
    Application::HookId lastHookId = 0;
    std::vector<std::function<void()>> modules;
    bool inClocksPhase = false;
};

State& S() {
    static State state;
    return state;
}

// A std::exception is logged and ends only the one callback, so the rest of the frame goes on.
// Other thrown types pass through.
void Guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace

// Starts afresh: the old objects and hooks go, while the registered modules stay and are run again
// to put their hooks back. The time values are reset before that, so modules see the new clock.
void Application::Init(std::shared_ptr<IClock> clock) {
    Shutdown();
    State& s = S();
    s.clock = std::move(clock);
    s.virtualClock = dynamic_cast<VirtualClock*>(s.clock.get());
    s.startMicros = s.lastFrameMicros = s.clock->NowMicros();
    s.fixedAccumulator = 0;
    Time::Reset();
    s.hooks.clear();
    for (const auto& install : s.modules) install();
}

// The reference is valid until another Init replaces the clock.
VirtualClock& Application::InitVirtual() {
    auto clock = std::make_shared<VirtualClock>();
    VirtualClock& ref = *clock;
    Init(std::move(clock));
    return ref;
}

IClock& Application::Clock() { return *S().clock; }

void Application::RegisterModule(std::function<void()> install) { S().modules.push_back(std::move(install)); }

Application::HookId Application::AddPhaseHook(Phase phase, std::function<void()> hook) {
    // Counting goes on across Init, so an id from before it does not match a newer hook.
    const HookId id = ++S().lastHookId;
    S().hooks[phase].push_back({id, std::move(hook)});
    return id;
}

void Application::RemovePhaseHook(HookId id) {
    for (auto& [phase, hooks] : S().hooks) std::erase_if(hooks, [&](const Hook& h) { return h.id == id; });
}

void Application::RunHooks(Phase phase) {
    auto it = S().hooks.find(phase);
    if (it == S().hooks.end()) return;
    // Iterates over a copy because a hook may add or remove hooks. Such a change counts from the
    // next run of the phase; a hook removed midway still runs this time.
    const std::vector<Hook> hooks = it->second;
    for (const Hook& hook : hooks) Guarded(hook.fn);
}

// Posted during Update of frame 10, a callback is tagged 10 and runs in frame 11. Posted by a
// Clocks hook of frame 10, it is tagged 9 and runs later in that same frame.
void Application::Post(std::function<void()> callback) {
    // Phase 1 is where the platform's replies are collected: they belong to this frame's phase 2.
    const std::int64_t frame = S().inClocksPhase ? Time::frameCount - 1 : Time::frameCount;
    S().callbacks.emplace_back(frame, std::move(callback));
}

void Application::UpdateClocks() {
    State& s = S();
    const std::int64_t now = s.clock->NowMicros();
    const double unscaled = static_cast<double>(now - s.lastFrameMicros) / 1e6;
    s.lastFrameMicros = now;
    Time::unscaledDeltaTime = unscaled;
    // Caps a long frame before scaling. With a maximum of 0.1 and a scale of 1, a frame of 0.5 s
    // moves game time by 0.1 s, while unscaled time moves by the full 0.5.
    Time::deltaTime = std::min(unscaled, Time::maximumDeltaTime) * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += unscaled;
    Time::realtimeSinceStartup = static_cast<double>(now - s.startMicros) / 1e6;
    ++Time::frameCount;
}

void Application::RunPlatformCallbacks() {
    // The queue is moved out first, so a callback that posts another adds to the live list and not
    // to the one being looped over. Entries of the current frame go back to wait.
    auto queued = std::move(S().callbacks);
    S().callbacks.clear();
    for (auto& entry : queued) {
        if (entry.first < Time::frameCount) Guarded(entry.second);
        else S().callbacks.push_back(std::move(entry));
    }
}

void Application::RunFixedSteps() {
    State& s = S();
    s.fixedAccumulator += Time::deltaTime;
    // The small tolerance keeps rounding from losing a step that is due. With steps of 0.02 s,
    // 0.05 s collected gives 2 steps and leaves 0.01 s.
    const auto steps = static_cast<long>(std::floor((s.fixedAccumulator + 1e-9) / Time::fixedDeltaTime));
    for (long i = 0; i < steps; ++i) {
        s.fixedAccumulator -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Hierarchy::RunFixedUpdate();
        RunHooks(Phase::FixedSteps);
    }
    // The tolerance can start a step a hair early and leave the rest just below zero.
    if (s.fixedAccumulator < 0) s.fixedAccumulator = 0;
}

void Application::RunFrame() {
    if (paused_) return;
    UpdateClocks();
    // Set only around these hooks, as Post reads it to let their callbacks run in the same frame.
    S().inClocksPhase = true;
    RunHooks(Phase::Clocks);
    S().inClocksPhase = false;
    RunPlatformCallbacks();
    RunHooks(Phase::PlatformCallbacks);
    RunHooks(Phase::Input);
    RunFixedSteps();
    Hierarchy::RunStartAndUpdate();
    RunHooks(Phase::Update);
    RunHooks(Phase::Tweens);
    Scheduler::RunRoutinesAndDelayedCalls();
    RunHooks(Phase::Routines);
    RunHooks(Phase::Skeletons);
    Hierarchy::RunLateUpdate();
    RunHooks(Phase::LateUpdate);
    Hierarchy::RunOnGUI();
    RunHooks(Phase::Draw);
    Scheduler::RunEndOfFrame();
    RunHooks(Phase::EndOfFrame);
    // Destruction comes after drawing and the end-of-frame work, so objects marked during the
    // frame last through it; a pending scene is loaded after that.
    Hierarchy::ProcessDestroys();
    RunHooks(Phase::Destroys);
    SceneManager::ProcessPendingLoad();
    RunHooks(Phase::SceneLoad);
}

void Application::Step(double dt) {
    VirtualClock* clock = S().virtualClock;
    if (!clock) {
        Log::Error("Application::Step needs the virtual clock");
        return;
    }
    // A received quit signal takes the place of the frame: the clock does not move.
    if (QuitSignals::TakeReceived()) {
        Quit();
        return;
    }
    clock->Advance(dt);
    if (paused_) {
        // Time passes while paused; frames do not.
        S().lastFrameMicros = clock->NowMicros() - SecondsToMicros(dt);
        return;
    }
    RunFrame();
}

// Splits the time into whole microseconds of at most 20 ms a frame: 0.05 s runs as 20, 20 and 10
// ms. It stops early on a quit, and zero or less runs nothing.
void Application::RunFor(double seconds) {
    constexpr std::int64_t frame = 20000;  // 1/50 s
    std::int64_t remaining = SecondsToMicros(seconds);
    while (remaining > 0 && !quitting_) {
        const std::int64_t step = std::min(frame, remaining);
        Step(static_cast<double>(step) / 1e6);
        remaining -= step;
    }
}

void Application::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the event, so handlers that read the flag see the new state.
    paused_ = paused;
    PauseChanged.Invoke(paused);
}

void Application::Quit() {
    if (quitting_) return;
    quitting_ = true;
    Quitting.Invoke();
}

// Posted callbacks are dropped after the objects are destroyed, so those posted during destruction
// go too. The pause flag is reset without the event.
void Application::Shutdown() {
    Hierarchy::DestroyAll();
    Scheduler::Clear();
    SceneManager::Reset();
    S().callbacks.clear();
    paused_ = quitting_ = false;
    PauseChanged.Clear();
    Quitting.Clear();
}

}  // namespace Engine
