/*
 * Checks when coroutine routines and delayed calls run, in what order, and what ends them. Tests
 * start them on the fixture's host, step the engine with Frame or Frames, and compare the journal
 * or a frame count. Body is the usual routine, with one journal entry before its wait and one
 * after. The expected counts fit frames of 0.02 seconds, and several tests change the global time
 * scale that the scaled waits depend on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using Engine::Routine;
using ZuvTest::EngineFixture;
using ZuvTest::PrintTo;

class Host : public Engine::Component {};

class RoutineTest : public EngineFixture {
protected:
    Host* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> journal;

    // The label is taken by value, so the coroutine keeps its own copy for the code after the
    // wait, when the caller's string may be gone.
    Routine Body(Engine::WaitAwaiter wait, std::string label) {
        journal.push_back(label + ".before");
        co_await wait;
        journal.push_back(label + ".after");
    }
};

TEST_F(RoutineTest, CodeBeforeTheFirstWaitRunsInsideStartRoutine) {
    host->StartRoutine(Body(Engine::NextFrame(), "a"));
    EXPECT_EQ(journal, (std::vector<std::string>{"a.before"}));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.before", "a.after"}));
}

// The wait is stored as a function so that the awaiter is made inside the test, after the time
// scale is set, and not when the suite is registered.
struct WaitCase {
    const char* name;
    std::function<Engine::WaitAwaiter()> wait;
    double timeScale;
    int framesUntilDone;  // -1: never within 100 frames
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, WaitEndsAfterItsFrames) {
    const WaitCase& c = GetParam();
    Engine::Time::timeScale = c.timeScale;
    host->StartRoutine(Body(c.wait(), "w"));
    int frames = 0;
    // Two journal entries mean the routine has finished. The cap of 100 frames keeps a wait that
    // never ends from hanging the test; such a run counts as -1.
    while (journal.size() < 2 && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(journal.size() == 2 ? frames : -1, c.framesUntilDone);
}

// At 0.02 seconds a frame, 0.1 scaled seconds take 5 frames at full speed and 10 at half speed. At
// time scale 0 the scaled wait never ends, but the real one still takes 5. Waits of zero or
// negative length, or with a condition already true, still last one frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", [] { return Engine::NextFrame(); }, 1, 1},
        WaitCase{"SecondsZeroIsNextFrame", [] { return Engine::Seconds(0); }, 1, 1},
        WaitCase{"SecondsNegativeIsNextFrame", [] { return Engine::Seconds(-1); }, 1, 1},
        WaitCase{"ScaledTenthOfASecond", [] { return Engine::Seconds(0.1); }, 1, 5},
        WaitCase{"ScaledAtHalfSpeed", [] { return Engine::Seconds(0.1); }, 0.5, 10},
        WaitCase{"ScaledNeverEndsAtTimeScaleZero", [] { return Engine::Seconds(0.1); }, 0, -1},
        WaitCase{"RealEndsAtTimeScaleZero", [] { return Engine::RealSeconds(0.1); }, 0, 5},
        WaitCase{"UntilTrueAtOnce", [] { return Engine::Until([] { return true; }); }, 1, 1},
        WaitCase{"UntilFrameCount", [] { return Engine::Until([] { return Engine::Time::frameCount >= 3; }); }, 1, 3}),
    ::testing::PrintToStringParamName());

TEST_F(RoutineTest, NoFixedStepRunsAtTimeScaleZero) {
    struct Physics : Engine::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* physics = Engine::GameObject::Create("P")->AddComponent<Physics>();
    Engine::Time::timeScale = 0;
    Frames(10);
    EXPECT_EQ(physics->steps, 0);
    Engine::Time::timeScale = 1;
    Frames(10);
    // Exactly 10 steps for the last 10 frames: the paused frames are not made up for afterwards.
    EXPECT_EQ(physics->steps, 10);
}

TEST_F(RoutineTest, RoutinesDueTogetherResumeInTheOrderTheyBeganWaiting) {
    // 0.04 seconds are two frames, so "slow" falls due in the second frame together with "later".
    // It began waiting earlier, so it resumes first.
    host->StartRoutine(Body(Engine::Seconds(0.04), "slow"));
    host->StartRoutine(Body(Engine::NextFrame(), "first"));
    Frame();
    host->StartRoutine(Body(Engine::NextFrame(), "later"));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"slow.before", "first.before", "first.after", "later.before",
                                                 "slow.after", "later.after"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    std::int64_t resumedIn = -1;
    struct Starter : Engine::Component {
        std::function<void()> onUpdate;
        void Update() override {
            // The callback is cleared before it is called, so only the first Update starts a
            // routine.
            if (onUpdate) std::exchange(onUpdate, nullptr)();
        }
    };
    auto* starter = Engine::GameObject::Create("S")->AddComponent<Starter>();
    // The captures live in the lambda object and not in the coroutine's frame, so the lambda is a
    // named local that outlasts the routine.
    auto body = [&]() -> Routine {
        co_await Engine::EndOfFrame();
        resumedIn = Engine::Time::frameCount;
    };
    starter->onUpdate = [&] { starter->StartRoutine(body()); };
    Frame();
    // The routine was started by Update in frame 1 and resumed before that same frame was over.
    EXPECT_EQ(resumedIn, 1);
}

TEST_F(RoutineTest, WaitingForAnotherRoutineContinuesRightAfterItsLastStep) {
    Engine::RoutineHandle inner = host->StartRoutine(Body(Engine::Seconds(0.04), "inner"));
    auto outer = [&]() -> Routine {
        co_await inner;
        journal.push_back("outer.after");
        co_await inner;  // already ended: goes on at once
        journal.push_back("outer.again");
    };
    host->StartRoutine(outer());
    Frames(2);
    // "inner" ends in the second frame, and "outer" passes both of its waits within that frame,
    // without losing one of its own.
    EXPECT_EQ(journal, (std::vector<std::string>{"inner.before", "inner.after", "outer.after", "outer.again"}));
}

TEST_F(RoutineTest, StopRoutineDestroysTheBodysLocals) {
    // After the move below, the coroutine's parameter is the sole owner of this integer, so watch
    // expires exactly when the coroutine's frame is destroyed.
    auto alive = std::make_shared<int>(1);
    std::weak_ptr<int> watch = alive;
    auto body = [](std::shared_ptr<int> held) -> Routine {
        co_await Engine::Seconds(10);
        (void)held;
    };
    Engine::RoutineHandle handle = host->StartRoutine(body(std::move(alive)));
    EXPECT_FALSE(watch.expired());
    host->StopRoutine(handle);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopItsRoutines) {
    host->StartRoutine(Body(Engine::NextFrame(), "r"));
    // Disabling the component differs from deactivating its object, which does end routines, as
    // the owner cases below show.
    host->SetEnabled(false);
    Frame();
    EXPECT_EQ(journal.back(), "r.after");
}

// Deactivating the object ends its routines but lets delayed calls run; destroying it ends both.
struct OwnerCase {
    const char* name;
    bool destroy;  // else deactivate
    bool routineRuns;
    bool delayedCallRuns;
};

class RoutineOwnerTest : public RoutineTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RoutineOwnerTest, OwnerLossStopsWhatItShould) {
    const OwnerCase& c = GetParam();
    host->StartRoutine(Body(Engine::Seconds(0.1), "r"));
    bool called = false;
    host->Invoke("Later", 0.1, [&] { called = true; });
    if (c.destroy) Engine::Destroy(host->gameObject());
    else host->gameObject()->SetActive(false);
    // Both waits are due after 5 frames, so 10 leave ample time for anything that was not stopped.
    Frames(10);
    EXPECT_EQ(journal.back() == "r.after", c.routineRuns);
    EXPECT_EQ(called, c.delayedCallRuns);
}

INSTANTIATE_TEST_SUITE_P(Owner, RoutineOwnerTest,
                         ::testing::Values(OwnerCase{"Deactivated", false, false, true},
                                           OwnerCase{"Destroyed", true, false, false}),
                         ::testing::PrintToStringParamName());

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    Engine::RoutineHandle handle = host->StartRoutine(Body(Engine::NextFrame(), "r"));
    EXPECT_FALSE(handle.IsRunning());
    // Even the code before the first wait must not run when the start is refused.
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineTest, DelayedCallsRunByTheirClockAndCanBeCancelled) {
    std::vector<std::string> calls;
    // With scaled time standing still, only the unscaled calls can fall due: 0.05 seconds pass
    // within 5 frames. The scaled call is not lost and runs once the scale is back at 1.
    Engine::Time::timeScale = 0;
    host->Invoke("Scaled", 0.05, [&] { calls.push_back("scaled"); });
    host->Invoke("Real", 0.05, [&] { calls.push_back("real"); }, Engine::TimeKind::Unscaled);
    host->Invoke("Cancelled", 0.05, [&] { calls.push_back("cancelled"); }, Engine::TimeKind::Unscaled);
    EXPECT_TRUE(host->IsInvoking("Cancelled"));
    host->CancelInvoke("Cancelled");
    EXPECT_FALSE(host->IsInvoking("Cancelled"));
    Frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"real"}));
    Engine::Time::timeScale = 1;
    Frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "scaled"}));
    // Without a name the query covers all delayed calls of the component, so calls that have run
    // are no longer pending.
    EXPECT_FALSE(host->IsInvoking());
}

}  // namespace
