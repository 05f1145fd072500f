/*
 * Plays a first start up to the kitchen, then times 100 frames of the kitchen and 100 of each
 * panel opened over it, and reports them as named counters. The numbers to read are those
 * counters, since the benchmark's own time covers the whole run with its start-up and animations.
 * The panels come from a table of open functions and share one game, so each is closed and its
 * closing frames are run off before the next opens.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/WindowSupport.h"
#include "core/views/ViewManager.h"
#include "menus/AchievementPanelView.h"
#include "menus/DecorationPanelView.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/RecipeIndexPanelView.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "tests/support/NamedPlayer.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kSettleFrames = 50;  // a panel's opening animation
constexpr int kMeasuredFrames = 100;
constexpr double kFrameSeconds = 0.02;  // the game's 50 frames a second

// All three are in milliseconds.
struct Figures {
    double min, median, max;
};

// Each frame's time in the window, stepped back to back.
Figures FrameTimes() {
    std::vector<double> times;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Application::Step(kFrameSeconds);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Sorting puts the least first and the greatest last. With 100 samples the median is
    // times[50], the upper of the two middle values.
    return {times.front(), times[times.size() / 2], times.back()};
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Application::Step(kFrameSeconds);
}

void Report(benchmark::State& state, const std::string& name, const Figures& f) {
    state.counters[name + "_min_ms"] = f.min;
    state.counters[name + "_median_ms"] = f.median;
    state.counters[name + "_max_ms"] = f.max;
    // Left open, the screen takes one frame's time fifty times a second.
    state.counters[name + "_idle_cpu_share"] = f.median * 50 / 1000;
}

// `name` prefixes the panel's counters; `open` shows the panel and returns it as its base view,
// which the loop needs to close it.
struct Panel {
    const char* name;
    std::function<ZUV::Views::BasePanelView*(ZUV::Managers::ViewManager&)> open;
};

// The kitchen and then each full-screen panel, each over its moving backdrop, in a 540 x 960
// window (run under Xvfb) in one run: every frame's time (min, median, max) side by side.
void BM_FullScreenPanelsBesideTheKitchen(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    const std::vector<Panel> panels = {
        {"recipe_index",
         [](auto& v) {
             v.RecipeIndexPanelView->Show(true);
             v.RecipeIndexPanelView->Init();
             return v.RecipeIndexPanelView.Get();
         }},
        {"achievements",
         [](auto& v) {
             v.AchievementPanelView->Show(true);
             v.AchievementPanelView->Init();
             return v.AchievementPanelView.Get();
         }},
        {"level_up",
         [](auto& v) {
             v.DinerLevelUpPanelView->Show(true);
             v.DinerLevelUpPanelView->Init();
             return v.DinerLevelUpPanelView.Get();
         }},
        {"decoration",
         [](auto& v) {
             // Init comes before Show here and takes a decoration's name; the other three panels
             // are shown first.
             v.DecorationPanelView->Init("KitchenDecoration1");
             v.DecorationPanelView->Show(true);
             return v.DecorationPanelView.Get();
         }},
    };
    for (auto _ : state) {
        Engine::Desktop::DesktopBackend backend;
        if (!ZuvBench::OpenWindow(state, backend, 540, 960)) return;
        ZUV::Testing::TempDir data;
        ZuvBench::StartFirstPlay(data);
        // The limit of 5000 frames, 100 s of virtual time, ends the wait when the kitchen fails to
        // appear.
        for (int i = 0; i < 5000 && !ZuvTest::KitchenShown(); ++i) Engine::Application::Step(kFrameSeconds);
        if (!ZuvTest::KitchenShown()) {
            state.SkipWithError("the kitchen never showed");
            return;
        }
        ZuvTest::NamePlayer();
        // One second of virtual time (50 x 0.02) passes unmeasured, so that the naming and any
        // opening movement stay out of the figures.
        Frames(kSettleFrames);
        Report(state, "kitchen", FrameTimes());
        auto& views = *ZuvTest::RunningRoot()->ViewManager.Get();
        for (const Panel& panel : panels) {
            ZUV::Views::BasePanelView* shown = panel.open(views);
            Frames(kSettleFrames);
            Report(state, panel.name, FrameTimes());
            shown->Close();
            Frames(kSettleFrames);
        }
        Engine::Application::Quit();
        Engine::Application::Shutdown();
        Engine::Preferences::ResetShared();
    }
}
BENCHMARK(BM_FullScreenPanelsBesideTheKitchen)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
