#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Event.h"

namespace Engine {

// The frame phases, in the order one frame runs them.
enum class Phase {
    Clocks = 1,
    PlatformCallbacks,
    Input,
    FixedSteps,
    Update,
    Tweens,
    Routines,
    Skeletons,
    LateUpdate,
    Draw,
    EndOfFrame,
    Destroys,
    SceneLoad,
};

// The frame loop. Backends call RunFrame; modules such as tweens or drawing hook into phases.
class Application {
public:
    // Starts over on the given clock (time zero is now).
    static void Init(std::shared_ptr<IClock> clock);
    // A fresh virtual clock; returns it for Step and RunFor.
    static VirtualClock& InitVirtual();
    static IClock& Clock();

    // One frame; does nothing while paused.
    static void RunFrame();
    // Virtual clock only: advance by dt and run one frame (or only the clocks while paused).
    static void Step(double dt);
    // Virtual clock only: frames of 1/50 s until `seconds` have passed.
    static void RunFor(double seconds);

    // Runs `callback` once, in phase 2 of the next frame; queued from a phase-1 hook (where the
    // platform's replies are collected), in phase 2 of this frame.
    static void Post(std::function<void()> callback);

    static void SetPaused(bool paused);
    static bool IsPaused() { return paused_; }
    static Event<bool> PauseChanged;  // OnApplicationPause

    // Runs the quit sequence (Quitting) once and asks the backend to stop.
    static void Quit();
    static bool IsQuitting() { return quitting_; }
    // From a Quitting handler: the application goes on running after all (what the quit had to
    // write could not be), and a later Quit runs the sequence again.
    static void CancelQuit() { quitting_ = false; }
    static Event<> Quitting;  // OnApplicationQuit

    // An engine module (tweens, drawing...) installs its phase hooks here; Init runs every
    // installer again after clearing the hooks.
    static void RegisterModule(std::function<void()> install);
    using HookId = std::uint64_t;
    static HookId AddPhaseHook(Phase phase, std::function<void()> hook);
    static void RemovePhaseHook(HookId id);

    // Tears down every object, routine, queued callback and scene state (tests, game reset).
    static void Shutdown();

private:
    static void RunHooks(Phase phase);
    static void UpdateClocks();
    static void RunPlatformCallbacks();
    static void RunFixedSteps();

    static bool paused_;
    static bool quitting_;
};

}  // namespace Engine
