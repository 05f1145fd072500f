#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/Scenes.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/resources/Resources.h"
#include "platform/Screen.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "tests/support/TempDir.h"

namespace ZuvBench {

// Opens the window at that size on the clock (by default a virtual one); false, with the benchmark
// skipped, when no display is there or the window cannot open.
inline bool OpenWindow(benchmark::State& state, Engine::Desktop::DesktopBackend& backend, int width, int height,
                       std::shared_ptr<Engine::IClock> clock = nullptr) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return false;
    }
    Engine::Screen::SetSize(width, height);
    std::string error;
    if (!backend.Open(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    if (clock) Engine::Application::Init(std::move(clock));
    else Engine::Application::InitVirtual();
    backend.Attach();
    return true;
}

// A first start of the game on an empty data folder, from the splash.
inline void StartFirstPlay(const ZUV::Testing::TempDir& data) {
    Engine::DataPaths::SetDataFolder(data.Path());
    Engine::DataPaths::SetAssetsFolder(ZUV_ASSETS_DIR);
    Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
    Engine::Preferences::ResetShared();
    ZUV::RegisterScenes();
    Engine::SceneManager::LoadNow("Splash");
}

}  // namespace ZuvBench
