#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ProjectRoot.h"
#include "core/Scenes.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/resources/Resources.h"
#include "tests/support/LogCapture.h"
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
    // A second start of the process: quit, then start over on the same data folder.
    void Restart() {
        Engine::Application::Quit();
        Engine::Preferences::Shared().Save();
        Engine::Preferences::ResetShared();
        Engine::Application::InitVirtual();
        StartGame();
    }
    static ZUV::ProjectRoot* Root() {
        Engine::GameObject* object = Engine::GameObject::Find(ZUV::ProjectRoot::kObjectName);
        return object ? object->GetComponent<ZUV::ProjectRoot>() : nullptr;
    }
    void Frame() { Engine::Application::Step(0.02); }
    std::filesystem::path UserFile() const { return data.Path() / "user.gamedata"; }

    ZUV::Testing::TempDir data;
    LogCapture log;
};

}  // namespace ZuvTest
