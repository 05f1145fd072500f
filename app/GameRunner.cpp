#include "app/GameRunner.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/CommandLine.h"
#include "app/ProjectRoot.h"
#include "app/Scenes.h"
#include "app/SocialNetworkSettings.h"
#include "devtools/ContentCheckRun.h"
#include "platform/Application.h"
#include "platform/DataFolderLock.h"
#include "platform/DataPaths.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/QuitSignals.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/ScriptDriver.h"
#include "platform/WallClock.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/services/FolderCloudStore.h"
#include "platform/services/LocalGameService.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/SocialNetworkSdk.h"
#include "platform/resources/Resources.h"

namespace ZuvApp {

namespace {

constexpr const char* kFirstScene = "Splash";

// The data folder, held for this run; 0 when it is, else the exit status. A second game on the
// same folder is refused before it writes there.
int ClaimDataFolder(const CommandLine& line, std::optional<Engine::DataFolderLock>& lock, std::ostream& errors) {
    if (!Engine::DataPaths::Init(line.dataDir, line.assetsDir)) {
        errors << "zuv: the data folder cannot be created\n";
        return 2;
    }
    const std::filesystem::path& folder = Engine::DataPaths::DataFolder();
    lock.emplace(folder);
    switch (lock->Result()) {
        case Engine::DataFolderLock::Outcome::Held: return 0;
        case Engine::DataFolderLock::Outcome::InUse:
            errors << "zuv: the data folder " << folder.string() << " is in use by another running game\n";
            break;
        case Engine::DataFolderLock::Outcome::NotWritable:
            errors << "zuv: the data folder " << folder.string() << " cannot be written (" << lock->Reason() << ")\n";
            break;
        case Engine::DataFolderLock::Outcome::NotAFile:
            errors << "zuv: the data folder's lock " << (folder / Engine::DataFolderLock::kFileName).string()
                   << " is not a file\n";
            break;
    }
    return 1;
}

// What both backends set up before the first scene, once the data folder is held.
// A write killed midway leaves its temporary file beside the file it was to replace. The
// preferences and the user database clear theirs as they load; these are the data folder's others.
void RemoveWriteLeftovers() {
    for (const std::string_view file : {std::string_view(Engine::LocalNotifications::kFileName),
                                        std::string_view(Engine::LocalGameService::kFileName),
                                        Engine::Device::kIdFileName})
        Engine::Files::RemoveLeftovers(file);
}

void Prepare(const CommandLine& line) {
    Engine::Log::SetFile(Engine::DataPaths::DataFolder() / "zuv.log");
    RemoveWriteLeftovers();
    Engine::Resources::SetAssetsDirectory(Engine::DataPaths::AssetsFolder());
    Engine::Preferences::ResetShared();
    Engine::Screen::SetSize(line.screenWidth, line.screenHeight);
    // Without `--cloud-dir` the platform has no cloud store.
    Engine::ICloudStore::Use(line.cloudDir.empty() ? nullptr
                                                   : std::make_shared<Engine::FolderCloudStore>(line.cloudDir));
    Engine::ISocialNetworkSdk::Use(ZUV::SocialNetworkFromSettings(Engine::DataPaths::AssetsFolder() / "settings.json"));
    if (line.seed) Engine::Random::SetSource(std::make_shared<Engine::SeededRandomSource>(*line.seed));
    else Engine::Random::ResetSource();
    RegisterScenes();
}

void StartGame() {
    // Unsaved preferences are written at quit, after the game's own quit sequence.
    Engine::Application::Quitting.Subscribe([] { Engine::Preferences::Shared().Save(); });
    Engine::SceneManager::LoadNow(kFirstScene);
}

}  // namespace

void RegisterScenes() { ZUV::RegisterScenes(); }

namespace {

// Plays the script if there is one, else lets `play` run; then quits as the application would.
// A database that cannot be opened ends the run with status 1: headless at once, since no one
// can answer the alert, in the window through the alert's button.
int Session(const CommandLine& line, std::ostream& errors, const std::function<void()>& play) {
    bool databaseFailed = false;
    const auto failure = ZUV::ProjectRoot::DatabaseFailed.Subscribe([&](const std::filesystem::path&) {
        databaseFailed = true;
        if (line.headless) Engine::Application::Quit();
        // A quit whose save failed: the window stays with the alert, whose button quits again.
        else if (Engine::Application::IsQuitting()) Engine::Application::CancelQuit();
    });
    StartGame();
    int status = 0;
    if (!line.script.empty()) {
        Engine::ScriptDriver driver;
        status = driver.RunFile(line.script, errors);
    } else {
        play();
    }
    Engine::Application::Quit();
    Engine::Application::Shutdown();
    ZUV::ProjectRoot::DatabaseFailed.Unsubscribe(failure);
    Engine::WallClock::UseSystemTime();
    Engine::Log::SetFile({});
    return databaseFailed ? 1 : status;
}

// A scripted session runs on the virtual clock, from `--now`, in the window or without one.
void UseVirtualClock(const CommandLine& line) {
    Engine::VirtualClock& clock = Engine::Application::InitVirtual();
    Engine::WallClock::Follow(&clock, line.now.value_or(Engine::WallClock::NowUnix()));
}

}  // namespace

int RunHeadless(const CommandLine& line, std::ostream& errors) {
    std::optional<Engine::DataFolderLock> lock;
    if (const int refused = ClaimDataFolder(line, lock, errors)) return refused;
    Prepare(line);
    UseVirtualClock(line);
    Engine::Device::SetRecordOnly(true);
    // As in the window: a supervisor's stop or a closed terminal quits through the quit sequence.
    const Engine::QuitSignals signals;
    return Session(line, errors, [] { Engine::Application::Step(0.02); });
}

int CheckContent(const CommandLine& line, std::ostream& out, std::ostream& errors) {
    const auto assets = Engine::DataPaths::ResolveAssetsFolder(line.assetsDir);
    const std::filesystem::path content = line.content.empty() ? assets / "app.gamedata" : std::filesystem::path(line.content);
    return ZUV::DevTools::RunContentChecks(content, assets, Engine::DataPaths::ResolveDataFolder(line.dataDir), out,
                                           errors);
}

int RunWindow(const CommandLine& line, std::ostream& errors) {
    Engine::Desktop::DesktopBackend backend;
    std::string error;
    Engine::Screen::SetSize(line.screenWidth, line.screenHeight);
    if (!backend.Open(error)) {
        errors << "zuv: " << error << "; run with --headless\n";
        return 2;
    }
    std::optional<Engine::DataFolderLock> lock;
    if (const int refused = ClaimDataFolder(line, lock, errors)) return refused;
    Prepare(line);
    if (line.script.empty()) Engine::Application::Init(std::make_shared<Engine::RealClock>());
    else UseVirtualClock(line);
    backend.Attach();
    // A script's frames and its wait for the next line of `--script -` end at a stop signal, as
    // headless; the window's own handlers come back after it.
    std::optional<Engine::QuitSignals> signals;
    if (!line.script.empty()) signals.emplace();
    return Session(line, errors, [&] { backend.RunUntilQuit(); });
}

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    std::string error;
    const auto line = ParseCommandLine(args, error);
    if (!line) {
        errors << "zuv: " << error << '\n';
        return 2;
    }
    if (line->help) {
        out << Help();
        return 0;
    }
    if (line->checkContent) return CheckContent(*line, out, errors);
    return line->headless ? RunHeadless(*line, errors) : RunWindow(*line, errors);
}

}  // namespace ZuvApp
