/*
 * Puts the cloud panel into its backup, result, restore and start-up states, checks that its texts
 * fit and takes a screenshot of each, once per language. Both cases change settings shared by the
 * whole process, and the second also swaps the cloud store. That one plays two devices: the first
 * uploads its database, the second starts on an empty folder and has to offer the restore.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/services/CommonString.h"
#include "core/services/SC.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "online/CloudActionPanelView.h"
#include "online/CloudService.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/services/FolderCloudStore.h"
#include "tests/desktop/WindowGameFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The cloud panel's three views in the window, in each language given.
class CloudActionPanelWindowTest : public ZuvTest::WindowGameFixture,
                                   public ::testing::WithParamInterface<const char*> {
protected:
    // Runs after both cases, so the folder store of the start-up case does not stay in place for
    // the next one. The game is taken down first, while its store is still set.
    void TearDown() override {
        WindowGameFixture::TearDown();
        Engine::ICloudStore::Use(nullptr);
    }
    ZUV::Views::CloudActionPanelView* Panel() { return Root()->ViewManager->CloudActionPanelView.Get(); }
    void Check(const std::string& view) {
        Engine::Application::RunFor(1);
        ExpectTextsFit(Panel()->gameObject(), view);
        Shoot("cloud-" + view + "-" + std::string(GetParam()) + ".png");
    }
};

TEST_P(CloudActionPanelWindowTest, BackupRestoreAndResultAreDrawnInsideTheirBoxes) {
    Engine::Preferences::Shared().SetString(CommonString::Language, GetParam());
    Engine::Preferences::Shared().SetString(CommonString::LastCloudSaveDate, "12/28/26 13:37:23");
    Panel()->Show(true);
    Panel()->Init(false, {});
    Check("backup");
    Panel()->OnUploadButtonClick();
    Check("result");
    // The same panel is used again: true turns it from backup to restore, and the callback does
    // nothing because no answer is given here.
    Panel()->Init(true, [](bool) {});
    Check("restore");
}

TEST_P(CloudActionPanelWindowTest, TheStartUpRestorePromptStandsOverTheLoadingScreen) {
    ZUV::Testing::TempDir cloud, device;
    Engine::ICloudStore::Use(std::make_shared<Engine::FolderCloudStore>(cloud.Path()));
    Commit();
    Tavlek::SC::Resolve<ZUV::Services::CloudService>()->UploadDatabaseToCloud({});
    Frames(2);
    Relaunch();
    // A fresh data folder and fresh preferences stand for a second device, while the cloud folder
    // still holds the upload. The language is set after the reset and before the game starts.
    Engine::DataPaths::SetDataFolder(device.Path());
    Engine::Preferences::ResetShared();
    Engine::Preferences::Shared().SetString(CommonString::Language, GetParam());
    StartGame();
    // Ends at the first frame that shows the panel and gives up after ten, so a missing prompt
    // fails the next assertion instead of hanging.
    for (int i = 0; i < 10 && !Panel()->IsShowing(); ++i) Frame();
    ASSERT_TRUE(Panel()->IsShowing());
    EXPECT_TRUE(Root()->ViewManager->LoadingScreenView->IsShowing());
    Check("start-up");
}

INSTANTIATE_TEST_SUITE_P(Languages, CloudActionPanelWindowTest, ::testing::Values("FR", "JP"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
