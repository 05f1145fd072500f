#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/services/ZUVFacebookService.h"
#include "online/FBConnectPanelView.h"
#include "online/FBRestorePanelView.h"
#include "online/FBSavePanelView.h"
#include "platform/Codec.h"
#include "platform/ScriptDriver.h"
#include "rules/TrackEventService.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/ScriptedSocialSdk.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestBackend.h"

namespace ZuvTest {

// A started game whose social network is the scripted library and whose backend is the test
// backend on 127.0.0.1; the player is named.
class SocialStartupFixture : public UserServiceFixture {
protected:
    static constexpr const char* kConnect = "Canvas/FBConnectPanelView/Content/";
    static constexpr const char* kSave = "Canvas/FBSavePanelView/Content/ElementGrid/";
    static constexpr const char* kRestore = "Canvas/FBRestorePanelView/Content/";

    void SetUp() override {
        Engine::ISocialNetworkSdk::Use(sdk);
        UseSettings([&](nlohmann::json& settings) {
            settings["backend"]["baseUrl"] = backend.BaseUrl();
            settings["backend"]["saveUrl"] = backend.SaveUrl();
        });
        BeforeStart();
        UserServiceFixture::SetUp();
        WaitForGame();
        Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink(
            [this](const std::string& name, const std::string*) { events.push_back(name); });
    }
    void TearDown() override {
        UserServiceFixture::TearDown();
        Engine::ISocialNetworkSdk::Use(nullptr);
    }

    virtual void BeforeStart() {}
    static ZUV::Managers::ViewManager* Views() { return Root()->ViewManager.Get(); }
    static std::shared_ptr<ZUV::Services::ZUVFacebookService> Facebook() {
        return Tavlek::SC::Resolve<ZUV::Services::ZUVFacebookService>();
    }
    // The script's errors; empty when every line held.
    std::string Run(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "social.txt", errors);
        return errors.str();
    }
    // Frames until `done` holds; the backend answers from its own thread, so the bound is wall time.
    template <class Done>
    bool Until(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Opens the connect panel and taps its connect button; true once a result shows.
    bool ConnectByTap() {
        Views()->FBConnectPanelView->Show(true);
        Views()->FBConnectPanelView->Init(nullptr);
        if (!Run(std::string("frames 2\ntap ") + kConnect + "ConnectContainer/ConnectButton").empty()) return false;
        return Until([] { return !Views()->FBConnectPanelView->ConnectContainer->activeSelf() &&
                                 Views()->FBConnectPanelView->gameObject()->activeSelf(); });
    }
    // A pause and a resume, as minimising the window does; true once the backend holds a save
    // other than `before`.
    bool PauseUploads(const std::string& before) {
        Engine::Application::SetPaused(true);
        Engine::Application::SetPaused(false);
        return Until([&] { return backend.SaveOf(sdk->userId) != before && !backend.SaveOf(sdk->userId).empty(); });
    }
    // The user database inside the backend's save, written to `file`.
    void WriteUploadedDatabase(const std::filesystem::path& file) {
        const nlohmann::json payload = nlohmann::json::parse(backend.SaveOf(sdk->userId));
        const nlohmann::json container = nlohmann::json::parse(payload.at("data").get<std::string>());
        const auto bytes = Engine::Base64Decode(container.at("file").at("cloud_db").get<std::string>());
        ASSERT_TRUE(bytes);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes->data()),
                                                    static_cast<std::streamsize>(bytes->size()));
    }
    // A first start on another device: the data folder `device`, never used before.
    void StartOn(const ZUV::Testing::TempDir& device) {
        Relaunch();
        Engine::DataPaths::SetDataFolder(device.Path());
        Engine::Preferences::ResetShared();
        log.Clear();
        StartGame();
        WaitForLoading();
        WaitForGame();
    }
    // The kitchen, once the loading screen has gone, with a named player.
    void WaitForGame() {
        WaitForServerTime();
        for (int i = 0; i < 300 && Views()->LoadingScreenView; ++i) Frame();
        ASSERT_FALSE(Views()->LoadingScreenView) << "the loading screen stays";
        NamePlayer();
    }

    std::vector<std::string> events;
    std::shared_ptr<ScriptedSocialSdk> sdk = std::make_shared<ScriptedSocialSdk>();
    ZUV::Testing::TempDir replies;
    TestBackend backend{replies.Path()};
};

}  // namespace ZuvTest
