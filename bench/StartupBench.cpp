/*
 * Measures three ways through the game's start-up on the virtual clock: from the splash to the
 * message that ends loading, from the splash to the kitchen shown, and the whole first-play
 * script. Each iteration gets its own temporary data folder and ends by quitting, shutting the
 * engine down and resetting the shared preferences, so that the next one starts afresh. Timing is
 * paused around preparation and teardown, and each path turns a failed run into a skipped
 * benchmark with an error.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "bench/WindowSupport.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"
#include "platform/resources/Resources.h"
#include "tests/support/NamedPlayer.h"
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
        // `loaded` is only ever or-ed, so a later message cannot set it back to false.
        const auto id = Engine::Log::MessageReceived.Subscribe(
            [&](const std::string& text, const std::string&, Engine::LogType) { loaded |= text == "complete loading!"; });
        state.ResumeTiming();

        Engine::Application::InitVirtual();
        ZUV::RegisterScenes();
        Engine::SceneManager::LoadNow("Splash");
        int frames = 0;
        // At most 10,000 frames, or 200 s of virtual time, so a start that never logs the message
        // still ends.
        for (; !loaded && frames < 10000; ++frames) Engine::Application::Step(0.02);

        state.PauseTiming();
        // The handler refers to this iteration's `loaded`, so it must be gone before that variable
        // is.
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

// The least, middle and most of the repetitions, beside their mean.
benchmark::internal::Benchmark* WithSpread(benchmark::internal::Benchmark* b) {
    // These functions get one value per repetition, so they say something only when the benchmark
    // is repeated. The same object is returned, which lets the calls be chained.
    return b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::ranges::min_element(v); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::ranges::max_element(v); });
}

// A headless first start on an empty data folder up to the kitchen shown, on the virtual clock
// stepped back to back.
void BM_HeadlessFirstStartToTheKitchen(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    for (auto _ : state) {
        state.PauseTiming();
        ZUV::Testing::TempDir data;
        state.ResumeTiming();
        Engine::Application::InitVirtual();
        // Setting the folders, registering the scenes and loading the splash all count in the
        // measured time.
        ZuvBench::StartFirstPlay(data);
        int frames = 0;
        for (; !ZuvTest::KitchenShown() && frames < 5000; ++frames) Engine::Application::Step(0.02);
        state.PauseTiming();
        if (!ZuvTest::KitchenShown()) state.SkipWithError("the kitchen never showed");
        Engine::Application::Quit();
        Engine::Application::Shutdown();
        Engine::Preferences::ResetShared();
        state.ResumeTiming();
    }
}
// One iteration in each of five repetitions makes every sample a single start, so min and max are
// real starts and not averages.
BENCHMARK(BM_HeadlessFirstStartToTheKitchen)->Apply([](auto* b) { WithSpread(b); })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The first-play script, headless from an empty data folder with its seed, to its quit.
void BM_FirstPlayScript(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    std::ifstream in(std::string(ZUV_SOURCE_DIR) + "/tests/scripts/first_play.txt");
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        state.PauseTiming();
        ZUV::Testing::TempDir data;
        // Seeded again in each iteration, so every run draws from the start of the same sequence.
        Engine::Random::SetSource(std::make_shared<Engine::SeededRandomSource>(7));
        state.ResumeTiming();
        Engine::Application::InitVirtual();
        ZuvBench::StartFirstPlay(data);
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        // The appended "quit" line ends the run; a status other than zero marks failure, with the
        // details in `errors`.
        const int status = driver.RunText(script + "quit\n", "first_play.txt", errors);
        state.PauseTiming();
        if (status != 0) state.SkipWithError(("the script failed: " + errors.str()).c_str());
        Engine::Application::Quit();
        Engine::Application::Shutdown();
        Engine::Preferences::ResetShared();
        // The random source is shared by the process, and without this the seeded one would stay
        // in place for later benchmarks.
        Engine::Random::ResetSource();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPlayScript)->Apply([](auto* b) { WithSpread(b); })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
