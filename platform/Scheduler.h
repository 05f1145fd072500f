/*
 * Declares the static scheduler that the frame loop drives in two phases, one for routines and
 * delayed calls, one for the end of the frame. Its lists are shared by the whole process and have
 * no locking.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine {

// Selects the clock: Time::time or Time::realtimeSinceStartup.
enum class TimeKind { Scaled, Unscaled };

// Routines and delayed calls of every component; driven by the frame loop.
class Scheduler {
public:
    // Gives an empty handle if the routine has no frame or the owner's object is missing or
    // inactive.
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(const RoutineHandle& routine);
    static void StopAll(Component* owner);

    static void Invoke(Component* owner, std::string name, double seconds, std::function<void()> fn, TimeKind kind);
    static void CancelInvoke(Component* owner);
    static void CancelInvoke(Component* owner, const std::string& name);
    static bool IsInvoking(const Component* owner);
    static bool IsInvoking(const Component* owner, const std::string& name);

    // Frame phases.
    static void RunRoutinesAndDelayedCalls();
    static void RunEndOfFrame();

    // Drops the owner's delayed calls without running them (its destruction).
    static void DropDelayedCalls(Component* owner);
    static void Clear();
    static std::size_t WaitingCount();

    // Used by the waits.
    static void Suspend(const std::shared_ptr<RoutineState>& state);
    // Does nothing for a routine that is finished, stopped or without a frame.
    static void Resume(const std::shared_ptr<RoutineState>& state);

private:
    struct DelayedCall {
        Component* owner;
        // Consulted before the call runs; the raw owner pointer serves only for comparison.
        std::shared_ptr<ObjectHandle> ownerHandle;
        std::string name;
        double dueAt;
        // The call waits for a frame after this one, whatever its delay.
        std::int64_t createdFrame;
        TimeKind kind;
        std::function<void()> fn;
        bool cancelled = false;
    };
    static void RunDue(std::vector<std::shared_ptr<RoutineState>>& list, bool endOfFrame);
    static void RunDelayedCalls();
    static void Unlink(RoutineState& state);
    static void Finish(const std::shared_ptr<RoutineState>& state);
    static bool IsDue(const RoutineState& state);

    static std::vector<std::shared_ptr<RoutineState>> waiting_;
    static std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    static std::vector<DelayedCall> delayed_;
};

}  // namespace Engine
