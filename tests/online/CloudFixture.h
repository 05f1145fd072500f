#pragma once
#include <memory>
#include <sstream>
#include <string>

#include "core/views/ViewManager.h"
#include "online/CloudActionPanelView.h"
#include "online/iCloudService.h"
#include "platform/ScriptDriver.h"
#include "platform/services/CloudStore.h"
#include "platform/services/FolderCloudStore.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/TempDir.h"

namespace ZuvTest {

// A started game whose player is named; the platform has no cloud store until `UseCloud`.
class CloudFixture : public UserServiceFixture {
protected:
    static constexpr const char* kPanel = "Canvas/CloudActionPanelView/Content/";

    void SetUp() override {
        Engine::ICloudStore::Use(nullptr);
        UserServiceFixture::SetUp();
        WaitForServerTime();
        NamePlayer();
    }
    void TearDown() override {
        UserServiceFixture::TearDown();
        Engine::ICloudStore::Use(nullptr);
    }

    // The cloud store is the folder `cloud`, as with `--cloud-dir`.
    void UseCloud() { Engine::ICloudStore::Use(std::make_shared<Engine::FolderCloudStore>(cloud.Path())); }
    std::filesystem::path CloudRecord() const { return cloud / Tavlek::iCloudService::iCloudService::CloudKey; }
    // A first start on another device: the data folder `device`, never used before.
    void StartOn(const ZUV::Testing::TempDir& device) {
        Relaunch();
        Engine::DataPaths::SetDataFolder(device.Path());
        Engine::Preferences::ResetShared();
        log.Clear();
        StartGame();
    }
    ZUV::Views::CloudActionPanelView* Panel() { return Root()->ViewManager->CloudActionPanelView.Get(); }
    // The script's errors; empty when every line held.
    std::string Run(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "cloud.txt", errors);
        return errors.str();
    }

    ZUV::Testing::TempDir cloud;
};

}  // namespace ZuvTest
