#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/Scenes.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/resources/Resources.h"
#include "tests/support/TempDir.h"

namespace {

// A first start on an empty data folder, from the splash to the end of loading, with virtual
// frames stepped back to back.
void BM_StartupToCompleteLoading(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    for (auto _ : state) {
        state.PauseTiming();
        ZUV::Testing::TempDir data;
        Engine::DataPaths::SetDataFolder(data.Path());
        Engine::DataPaths::SetAssetsFolder(ZUV_ASSETS_DIR);
        Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
        Engine::Preferences::ResetShared();
        bool loaded = false;
        const auto id = Engine::Log::MessageReceived.Subscribe(
            [&](const std::string& text, const std::string&, Engine::LogType) { loaded |= text == "complete loading!"; });
        state.ResumeTiming();

        Engine::Application::InitVirtual();
        ZUV::RegisterScenes();
        Engine::SceneManager::LoadNow("Splash");
        int frames = 0;
        for (; !loaded && frames < 10000; ++frames) Engine::Application::Step(0.02);

        state.PauseTiming();
        Engine::Log::MessageReceived.Unsubscribe(id);
        if (!loaded) state.SkipWithError("start-up never completed loading");
        state.counters["frames"] = frames;
        Engine::Application::Quit();
        Engine::Application::Shutdown();
        Engine::Preferences::ResetShared();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToCompleteLoading)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
