#include <gtest/gtest.h>

#include <string>

#include "core/services/CommonString.h"
#include "core/services/SC.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "online/CloudService.h"
#include "online/iCloudStoreData.h"
#include "platform/Codec.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "tests/online/CloudFixture.h"

namespace {

using Tavlek::iCloudService::iCloudStoreData;

class CloudBackupTest : public ZuvTest::CloudFixture {
protected:
    // The player's coins, recipes and tutorial steps as a second connection reads them.
    std::string SaveState(const std::filesystem::path& file) {
        std::string state;
        for (const char* sql : {"SELECT user_coin FROM user_data", "SELECT * FROM user_recipe ORDER BY rowid",
                                "SELECT * FROM user_tutorial ORDER BY rowid"})
            for (const auto& row : ZUV::Testing::ReadBack(file, sql)) {
                for (const auto& cell : row) state += cell + ",";
                state += "\n";
            }
        return state;
    }
    // Uploads through the cloud panel, as the player would.
    void UploadFromThePanel() {
        Panel()->Show(true);
        Panel()->Init(false, {});
        ASSERT_EQ(Run(std::string("frames 2\ntap ") + kPanel + "BackupContainer/UploadButton\nframes 3"), "");
    }
    void WaitForThePrompt() {
        for (int i = 0; i < 10 && !Panel()->IsShowing(); ++i) Frame();
    }
};

TEST_F(CloudBackupTest, ASaveUploadedOnOneDeviceIsRestoredOnAFreshOneThroughTheStartUpOffer) {
    service->EarnCoin(777);
    Commit();
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    preferences.SetString(CommonString::Language, "FR");
    preferences.SetInt(CommonString::CheatEnabled, 1);
    preferences.SetString("fbAcceptedKey", "friend1,friend2");
    preferences.SetString("fbRequestKey", "request1_friend3");
    UseCloud();
    UploadFromThePanel();
    ASSERT_TRUE(Engine::Files::Exists(CloudRecord()));
    const std::string saved = SaveState(UserFile());
    const std::string version = preferences.GetString(CommonString::AppVersion);
    const std::string date = preferences.GetString(CommonString::LastCloudSaveDate);
    ASSERT_FALSE(date.empty());

    ZUV::Testing::TempDir device;
    StartOn(device);
    WaitForThePrompt();
    ASSERT_TRUE(Panel()->IsShowing());
    EXPECT_TRUE(Panel()->RestoreContainer->activeSelf());
    // The prompt waits for an answer: neither the back key nor a close button dismisses it.
    ASSERT_EQ(Run("back\nframes 2"), "");
    EXPECT_TRUE(Panel()->IsShowing());
    EXPECT_FALSE(Panel()->CloseButton->activeSelf());
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "RestoreContainer/RestoreButton"), "");
    // As the restore wrote them: the restored game's own first upload moves the date on.
    const Engine::Preferences restored(device / "prefs.json");
    EXPECT_EQ(restored.GetString(CommonString::AppVersion), version);
    EXPECT_EQ(restored.GetInt(CommonString::CheatEnabled), 1);
    EXPECT_EQ(restored.GetString(CommonString::Language), "FR");
    EXPECT_EQ(restored.GetString(CommonString::LastCloudSaveDate), date);
    EXPECT_EQ(restored.GetString("fbAcceptedKey"), "friend1,friend2");
    EXPECT_EQ(restored.GetString("fbRequestKey"), "request1_friend3");

    Frames(2);
    WaitForLoading();
    WaitForServerTime();
    Engine::Application::Quit();
    EXPECT_EQ(SaveState(device / "user.gamedata"), saved);
}

TEST_F(CloudBackupTest, RejectingTheOfferStartsTheFreshGame) {
    service->EarnCoin(777);
    Commit();
    UseCloud();
    UploadFromThePanel();
    const std::string saved = SaveState(UserFile());

    ZUV::Testing::TempDir device;
    StartOn(device);
    WaitForThePrompt();
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "RestoreContainer/RejectButton"), "");
    EXPECT_FALSE(Panel()->IsShowing());
    WaitForLoading();
    WaitForServerTime();
    Frames(2);
    EXPECT_TRUE(Root()->ViewManager->CreatePlayerPanelView->IsShowing());
    Commit();
    EXPECT_NE(SaveState(device / "user.gamedata"), saved);
}

TEST_F(CloudBackupTest, ADamagedCloudSaveIsRefusedAndTheFreshGameStarts) {
    iCloudStoreData damaged;
    damaged.AddFileBytes(CommonString::CloudDB, {'n', 'o', 't', ' ', 'a', ' ', 'd', 'b'});
    damaged.AddStringValue(CommonString::AppVersion, "2.0.0");
    ASSERT_TRUE(Engine::Files::WriteAllText(CloudRecord(), *damaged.GetiCloudData()));
    UseCloud();

    ZUV::Testing::TempDir device;
    StartOn(device);
    WaitForThePrompt();
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "RestoreContainer/RestoreButton"), "");
    WaitForLoading();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "restore refused"), 1u);
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey(CommonString::LastCloudSaveDate));
    WaitForServerTime();
    Frames(2);
    EXPECT_TRUE(Root()->ViewManager->CreatePlayerPanelView->IsShowing());
}

TEST_F(CloudBackupTest, ACloudSaveWithoutItsDatabaseIsNeverOffered) {
    const struct {
        const char* name;
        std::string record;
    } cases[] = {
        {"attributes only", R"({"att":{"zuv_app_version":"2.0.0"}})"},
        {"a truncated Base64 database", R"({"file":{"cloud_db":"U1FMaXR"},"att":{}})"},
        {"no JSON", "{\"file\":"},
    };
    UseCloud();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ASSERT_TRUE(Engine::Files::WriteAllText(CloudRecord(), testCase.record));
        ZUV::Testing::TempDir device;
        StartOn(device);
        WaitForLoading();
        EXPECT_FALSE(Panel()->IsShowing());
    }
}

TEST_F(CloudBackupTest, ADamagedContainerLeavesTheDevicesSaveAndPreferencesUntouched) {
    Engine::Application::Quit();
    const auto save = Engine::Files::ReadAllBytes(UserFile());
    Engine::Preferences::Shared().SetString(CommonString::Language, "KR");
    const std::string noise = Engine::Base64Encode(std::string(5000, '\x5a'));
    const std::string foreign = Engine::Base64Encode(std::string_view("SQLite format 3\0", 16));
    const std::string cases[] = {
        R"({"file":{"cloud_db":"U1FMaXR"},"att":{"language":"EN"}})",
        R"({"file":{"cloud_db":")" + noise + R"("},"att":{"language":"EN"}})",
        R"({"file":{"cloud_db":")" + foreign + R"("},"att":{"language":"EN"}})",
    };
    ZUV::Services::CloudService cloudService;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        iCloudStoreData data;
        ASSERT_TRUE(data.EncodeFromiCloudString(text));
        log.Clear();
        EXPECT_FALSE(cloudService.RestoreDatabaseFromCloud(data, "user.gamedata"));
        EXPECT_EQ(log.Count(Engine::LogType::Warning, "restore refused"), 1u);
        EXPECT_EQ(Engine::Files::ReadAllBytes(UserFile()), save);
        EXPECT_EQ(Engine::Preferences::Shared().GetString(CommonString::Language), "KR");
    }
}

TEST_F(CloudBackupTest, AWholeSaveCarriesTheDatabaseThePreferencesAndADateOnlyWhenAsked) {
    Commit();
    Engine::Preferences::Shared().SetInt(CommonString::CheatEnabled, 0);
    ZUV::Services::CloudService cloudService;
    const auto plain = cloudService.GetCloudData(false);
    EXPECT_EQ(*plain->GetFileByKey(CommonString::CloudDB), Engine::Files::ReadAllBytes(UserFile()));
    EXPECT_EQ(plain->GetStringByKey(CommonString::AppVersion),
              Engine::Preferences::Shared().GetString(CommonString::AppVersion));
    EXPECT_TRUE(plain->HasAttKey(CommonString::CheatEnabled));
    EXPECT_FALSE(plain->HasAttKey("fbAcceptedKey"));
    EXPECT_FALSE(plain->HasAttKey(CommonString::LastCloudSaveDate));
    EXPECT_TRUE(cloudService.GetCloudData(true)->HasAttKey(CommonString::LastCloudSaveDate));
    Engine::Preferences::Shared().SetString(CommonString::LastCloudSaveDate, "earlier");
    EXPECT_EQ(cloudService.GetCloudData(false)->GetStringByKey(CommonString::LastCloudSaveDate), "earlier");
}

TEST_F(CloudBackupTest, AfterAFirstCloudSaveEveryStartUploadsTheSaveAsItWasBeforeTheDatabaseOpened) {
    Engine::Preferences::Shared().SetString(CommonString::LastCloudSaveDate, "1/2/27 10:00:00");
    UseCloud();
    Relaunch();
    const auto before = Engine::Files::ReadAllBytes(UserFile());
    StartGame();
    Frames(3);
    iCloudStoreData uploaded;
    const auto record = Engine::Files::ReadAllText(CloudRecord());
    ASSERT_TRUE(record);
    ASSERT_TRUE(uploaded.EncodeFromiCloudString(*record));
    EXPECT_EQ(*uploaded.GetFileByKey(CommonString::CloudDB), before);
    EXPECT_NE(uploaded.GetStringByKey(CommonString::LastCloudSaveDate), "1/2/27 10:00:00");
}

TEST_F(CloudBackupTest, WithoutACloudStoreNothingIsUploadedOrOfferedAndStartUpGoesOnAtOnce) {
    Engine::Preferences::Shared().SetString(CommonString::LastCloudSaveDate, "1/2/27 10:00:00");
    Relaunch();
    StartGame();
    EXPECT_TRUE(Root()->Database()->IsConnected());
    WaitForLoading();
    EXPECT_FALSE(Panel()->IsShowing());

    ZUV::Testing::TempDir device;
    StartOn(device);
    EXPECT_TRUE(Root()->Database()->IsConnected());
    WaitForLoading();
    EXPECT_FALSE(Panel()->IsShowing());
    EXPECT_TRUE(std::filesystem::is_empty(cloud.Path()));
}

}  // namespace
