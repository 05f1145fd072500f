#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "bench/WindowSupport.h"
#include "app/Scenes.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/DataPaths.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/resources/Resources.h"
#include "tests/support/NamedPlayer.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kSettle = 1;     // seconds after the kitchen shows before the idle count starts
constexpr double kIdle = 3;       // seconds of the kitchen left alone
constexpr double kGiveUp = 30;    // the kitchen never came

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The process's peak resident memory since the last ResetPeakMemory, in MB.
double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Earlier benchmarks of this process leave their peak: start the count from what is kept now.
void ResetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void EndGame() {
    Engine::Application::Quit();
    Engine::Application::Shutdown();
    Engine::Preferences::ResetShared();
}

// The least time from start to the kitchen: the splash and the preload frames at the game's 50
// frames a second, as the virtual clock steps them back to back.
double StartUpFloor() {
    ZUV::Testing::TempDir data;
    Engine::Application::InitVirtual();
    ZuvBench::StartFirstPlay(data);
    int frames = 0;
    for (; !ZuvTest::KitchenShown() && frames < 5000; ++frames) Engine::Application::Step(0.02);
    EndGame();
    return frames * 0.02;
}

// A first start in a 540 x 960 window on the real clock, as a player has it (run under Xvfb): the
// time from start to the kitchen shown beside its floor, then the kitchen with the chef named
// and left alone: the CPU time the process takes per second of real time, and its peak memory.
void BM_KitchenWindowOnTheRealClock(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    const double floor = StartUpFloor();
    for (auto _ : state) {
        ResetPeakMemory();
        Engine::Desktop::DesktopBackend backend;
        if (!ZuvBench::OpenWindow(state, backend, 540, 960, std::make_shared<Engine::RealClock>())) return;
        ZUV::Testing::TempDir data;
        const auto start = std::chrono::steady_clock::now();
        ZuvBench::StartFirstPlay(data);
        double shownAt = -1, idleFrom = -1, cpuFrom = 0, cpuShare = -1;
        const auto hook = Engine::Application::AddPhaseHook(Engine::Phase::EndOfFrame, [&] {
            const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (shownAt < 0 && ZuvTest::KitchenShown()) {
                shownAt = now;
                ZuvTest::NamePlayer();
            } else if (shownAt >= 0 && idleFrom < 0 && now >= shownAt + kSettle) {
                idleFrom = now;
                cpuFrom = ProcessCpuSeconds();
            } else if (idleFrom >= 0 && now >= idleFrom + kIdle) {
                cpuShare = (ProcessCpuSeconds() - cpuFrom) / (now - idleFrom);
                Engine::Application::Quit();
            }
            if (now > kGiveUp) Engine::Application::Quit();
        });
        backend.RunUntilQuit();
        Engine::Application::RemovePhaseHook(hook);
        EndGame();
        if (cpuShare < 0) {
            state.SkipWithError("the kitchen never showed");
            return;
        }
        state.counters["start_to_kitchen_s"] = shownAt;
        state.counters["floor_s"] = floor;
        state.counters["over_floor_s"] = shownAt - floor;
        state.counters["idle_cpu_share"] = cpuShare;
        state.counters["peak_rss_MB"] = PeakMemoryMb();
    }
}
BENCHMARK(BM_KitchenWindowOnTheRealClock)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
