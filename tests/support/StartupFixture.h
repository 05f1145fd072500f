#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/ProjectRoot.h"
#include "app/Scenes.h"
#include "core/views/ViewManager.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/resources/Resources.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NamedPlayer.h"
#include "tests/support/TempDir.h"

namespace ZuvTest {

// The real start-up chain, headless, on a data folder of the test's own and the built assets.
class StartupFixture : public ::testing::Test {
protected:
    StartupFixture() {
        Engine::DataPaths::SetDataFolder(data.Path());
        Engine::DataPaths::SetAssetsFolder(ZUV_ASSETS_DIR);
        Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
        Engine::Preferences::ResetShared();
        Engine::Application::InitVirtual();
        ZUV::RegisterScenes();
    }
    void TearDown() override {
        Engine::Application::Quit();
        Engine::Application::Shutdown();
        Engine::Preferences::ResetShared();
    }

    // Builds the main scene as the engine would after the splash.
    void StartGame() { Engine::SceneManager::LoadNow("MainScene"); }
    // The end of the process and a new one on the same data folder, before its game starts.
    void Relaunch() {
        Engine::Application::Quit();
        Engine::Preferences::Shared().Save();
        Engine::Preferences::ResetShared();
        Engine::Application::InitVirtual();
        OnRelaunch();
    }
    // What the new engine needs of the test before its game starts.
    virtual void OnRelaunch() {}
    // A second start of the process.
    void Restart() {
        Relaunch();
        StartGame();
    }
    static ZUV::ProjectRoot* Root() { return RunningRoot(); }
    // A player who has created the chef before: the creation panel is out of the way.
    static void NamePlayer() { ZuvTest::NamePlayer(); }
    void Frame() { Engine::Application::Step(0.02); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // From the next start on, the game's installed settings are the built ones changed by `change`:
    // the built assets, seen through a folder of the test's own whose "settings.json" differs.
    void UseSettings(const std::function<void(nlohmann::json&)>& change) {
        if (!assets) {
            assets.emplace();
            for (const auto& entry : std::filesystem::directory_iterator(ZUV_ASSETS_DIR))
                if (entry.path().filename() != "settings.json")
                    std::filesystem::create_symlink(entry.path(), assets->Path() / entry.path().filename());
            Engine::DataPaths::SetAssetsFolder(assets->Path());
            Engine::Resources::SetAssetsDirectory(assets->Path());
        }
        std::ifstream in(std::filesystem::exists(assets->Path() / "settings.json")
                             ? assets->Path() / "settings.json"
                             : std::filesystem::path(ZUV_ASSETS_DIR) / "settings.json");
        nlohmann::json settings = nlohmann::json::parse(in);
        change(settings);
        std::ofstream(assets->Path() / "settings.json") << settings.dump(2);
    }
    // From the next start on, the built content as `sql` leaves it.
    void ChangeContent(const std::string& sql) {
        UseSettings([](nlohmann::json&) {});
        const auto file = assets->Path() / "app.gamedata";
        std::filesystem::remove(file);
        std::filesystem::copy_file(std::filesystem::path(ZUV_ASSETS_DIR) / "app.gamedata", file);
        ZUV::Testing::WriteDatabase(file, sql);
    }
    // From the next start on, the installed settings name `baseUrl` as the backend.
    void UseBackend(const std::string& baseUrl) {
        UseSettings([&](nlohmann::json& settings) { settings["backend"]["baseUrl"] = baseUrl; });
    }
    std::filesystem::path UserFile() const { return data.Path() / "user.gamedata"; }
    // The first value that `sql` reads from the user database, and from the content database.
    std::string Stored(const std::string& sql) { return ZUV::Testing::ReadBack(UserFile(), sql).at(0).at(0); }
    std::string StoredContent(const std::string& sql) {
        return ZUV::Testing::ReadBack(data.Path() / "app.gamedata", sql).at(0).at(0);
    }

    ZUV::Testing::TempDir data;
    std::optional<ZUV::Testing::TempDir> assets;
    LogCapture log;
};

}  // namespace ZuvTest
