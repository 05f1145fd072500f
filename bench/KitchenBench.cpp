#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/WindowSupport.h"
#include "app/ProjectRoot.h"
#include "app/Scenes.h"
#include "core/views/ViewManager.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/resources/Resources.h"
#include "tests/support/TempDir.h"

namespace {

// A first start on an empty data folder up to the kitchen, the loading screen gone.
bool OpenKitchen() {
    Engine::DataPaths::SetAssetsFolder(ZUV_ASSETS_DIR);
    Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
    Engine::Preferences::ResetShared();
    ZUV::RegisterScenes();
    Engine::SceneManager::LoadNow("MainScene");
    for (int frame = 0; frame < 1000; ++frame) {
        Engine::Application::Step(0.02);
        const Engine::GameObject* root = Engine::GameObject::Find(ZUV::ProjectRoot::kObjectName);
        const auto* projectRoot = root ? root->GetComponent<ZUV::ProjectRoot>() : nullptr;
        if (projectRoot && projectRoot->ViewManager->MapView && !projectRoot->ViewManager->LoadingScreenView) return true;
    }
    return false;
}

// One frame of the main scene with the kitchen: the chef walks and idles, the tick runs.
void RunKitchenFrames(benchmark::State& state) {
    ZUV::Testing::TempDir data;
    Engine::DataPaths::SetDataFolder(data.Path());
    if (!OpenKitchen()) {
        state.SkipWithError("the kitchen never opened");
        return;
    }
    for (auto _ : state) Engine::Application::Step(0.02);
    Engine::Application::Quit();
    Engine::Application::Shutdown();
    Engine::Preferences::ResetShared();
}

void BM_KitchenFrameHeadless(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    Engine::Application::InitVirtual();
    RunKitchenFrames(state);
}
BENCHMARK(BM_KitchenFrameHeadless)->Unit(benchmark::kMillisecond);

// The same drawn in a 540 x 960 window (run under Xvfb); the budget of 50 fps is 20 ms.
void BM_KitchenFrameInTheWindow(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    Engine::Desktop::DesktopBackend backend;
    if (!ZuvBench::OpenWindow(state, backend, 540, 960)) return;
    RunKitchenFrames(state);
}
BENCHMARK(BM_KitchenFrameInTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace
