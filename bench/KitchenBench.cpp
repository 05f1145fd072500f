#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/WindowSupport.h"
#include "app/Scenes.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/resources/Resources.h"
#include "tests/support/NamedPlayer.h"
#include "tests/support/TempDir.h"

namespace {

// A first start on an empty data folder up to the kitchen, the loading screen gone and the
// chef named: the kitchen with its main screen.
bool OpenKitchen() {
    Engine::DataPaths::SetAssetsFolder(ZUV_ASSETS_DIR);
    Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
    Engine::Preferences::ResetShared();
    ZUV::RegisterScenes();
    Engine::SceneManager::LoadNow("MainScene");
    for (int frame = 0; frame < 1000 && !ZuvTest::KitchenShown(); ++frame) Engine::Application::Step(0.02);
    if (!ZuvTest::KitchenShown()) return false;
    ZuvTest::NamePlayer();
    Engine::Application::Step(0.02);
    return true;
}

// One frame of the main scene with the kitchen: the chef walks and idles, the tick runs;
// `beforeFrame` runs before each.
template <typename BeforeFrame>
void RunKitchenFrames(benchmark::State& state, BeforeFrame beforeFrame) {
    ZUV::Testing::TempDir data;
    Engine::DataPaths::SetDataFolder(data.Path());
    if (!OpenKitchen()) {
        state.SkipWithError("the kitchen never opened");
        return;
    }
    for (auto _ : state) {
        beforeFrame();
        Engine::Application::Step(0.02);
    }
    Engine::Application::Quit();
    Engine::Application::Shutdown();
    Engine::Preferences::ResetShared();
}

void BM_KitchenFrameHeadless(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    Engine::Application::InitVirtual();
    RunKitchenFrames(state, [] {});
}
BENCHMARK(BM_KitchenFrameHeadless)->Unit(benchmark::kMillisecond);

// The same with the main screen in a 540 x 960 window (run under Xvfb); the budget of 50 fps is
// 20 ms, the aim 5 ms. A frame that shows nothing new draws nothing.
void BM_KitchenFrameInTheWindow(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    Engine::Desktop::DesktopBackend backend;
    if (!ZuvBench::OpenWindow(state, backend, 540, 960)) return;
    RunKitchenFrames(state, [] {});
}
BENCHMARK(BM_KitchenFrameInTheWindow)->Unit(benchmark::kMillisecond);

// The same with every frame drawn in full, as when everything on screen moves.
void BM_KitchenFrameInTheWindowDrawnInFull(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    Engine::Desktop::DesktopBackend backend;
    if (!ZuvBench::OpenWindow(state, backend, 540, 960)) return;
    RunKitchenFrames(state, [&] { backend.InvalidateFrame(); });
}
BENCHMARK(BM_KitchenFrameInTheWindowDrawnInFull)->Unit(benchmark::kMillisecond);

}  // namespace
