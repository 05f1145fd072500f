/*
 * Follows a save from the device to the Facebook backend and back, and checks when a fetched save
 * may replace the device's own. Most tests script the backend's reply, connect by a tap, then walk
 * the connect, save and restore panels with a tap script. Connecting fetches the save, and
 * HasSaveToRestore then holds until the choice is made or a later fetch finds none. The device's
 * database file is compared before and after, since a refused restore must leave it untouched. The
 * version rule and the row texts are also tested directly, without the panels.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "core/dialogs/AlertPanelView.h"
#include "core/dialogs/YesNoAlertPanelView.h"
#include "core/services/ApplicationDetails.h"
#include "data/business/UserData.h"
#include "online/CloudService.h"
#include "online/FBSaveDataInfo.h"
#include "online/FBRestorePanelView.h"
#include "online/FBSaveElementView.h"
#include "online/MailService.h"
#include "online/iCloudStoreData.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/ui/Text.h"
#include "tests/online/SocialStartupFixture.h"
#include "tests/support/ZoneGuard.h"

namespace {

using ZUV::Testing::ReadBack;

// Adds to the started game a way to read a save file from outside and a way to script the save
// that the backend holds.
class FacebookSaveTest : public ZuvTest::SocialStartupFixture {
protected:
    // The player's coins, recipes and diner level as a second connection reads them.
    static std::string SaveState(const std::filesystem::path& file) {
        std::string state;
        // The rowid order lists the recipes of two files alike, so two saves can be compared as
        // plain text.
        for (const char* sql : {"SELECT user_coin, diner_level FROM user_data", "SELECT * FROM user_recipe ORDER BY rowid"})
            for (const auto& row : ReadBack(file, sql)) {
                for (const auto& cell : row) state += cell + ",";
                state += "\n";
            }
        return state;
    }
    // The backend's payload as the connect fetches it: `coin` coins by its own word, and a database.
    void ServeSave(int coin, std::vector<std::uint8_t> database) {
        ZUV::Services::FBSaveDataInfo save;
        // The coins stated beside the database may differ from those inside it, which lets a test
        // tell which of the two a panel shows.
        save.Coin = coin;
        save.Version = "1.0.0";
        save.Data = std::make_shared<Tavlek::iCloudService::iCloudStoreData>();
        save.Data->AddFileBytes("cloud_db", std::move(database));
        // The save is itself JSON text and travels as a string inside the reply's data object,
        // next to its time.
        backend.SetReply("fbGetSave.json",
                         nlohmann::json{{"data", {{"data", save.GetDataString()}, {"last_update", 9}}}}.dump());
    }
    bool Shown(const std::string& path) {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        // Looks at the whole chain of parents: an object that is active itself still counts as
        // hidden under an inactive panel.
        return object && object->activeInHierarchy();
    }
};

TEST_F(FacebookSaveTest, ASaveUploadedAtAPauseIsRestoredOnASecondDeviceAfterTheVersionCheck) {
    // Gives this save a coin count that a fresh device does not have.
    service->EarnCoin(4321);
    Commit();
    ASSERT_TRUE(ConnectByTap());
    EXPECT_TRUE(Shown(std::string(kConnect) + "ConnectSuccessContainer"));
    EXPECT_FALSE(Facebook()->HasSaveToRestore()) << "the backend had no save";
    EXPECT_TRUE(backend.SaveOf(sdk->userId).empty()) << "connecting uploads nothing by itself";
    ASSERT_EQ(Run(std::string("tap ") + kConnect + "ConnectSuccessContainer/ConfirmButton\nframes 2"), "");
    EXPECT_FALSE(Views()->FBSavePanelView->IsShowing());

    ASSERT_TRUE(PauseUploads(""));
    // The upload's outcome is awaited through its log line, as it may come some frames after the
    // pause.
    EXPECT_TRUE(Until([&] { return log.Has(Engine::LogType::Log, "save facebook in pause game success:True"); }));
    const ZUV::Testing::TempDir uploaded;
    // The uploaded database gets a file of its own, so it can be opened and queried like any other
    // save.
    WriteUploadedDatabase(uploaded / "uploaded.gamedata");
    EXPECT_EQ(ReadBack(uploaded / "uploaded.gamedata", "SELECT user_coin FROM user_data")[0][0],
              std::to_string(service->UserData()->UserCoin()));
    // After the upload the game writes through the reopened connection.
    service->EarnCoin(1);
    Commit();
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), std::to_string(service->UserData()->UserCoin()));
    // The reply is handed straight to the decoder. The mail id must still reach the user database,
    // which shows that this client's connection works after the upload too.
    Tavlek::MailService::MailService::Instance().DecodeGetMailDataStr(
        R"({"error_code":0,"data":[{"mail_id":7,"title":"t","message":"m","reward_detail":[]}]})");
    EXPECT_EQ(Stored("SELECT server_mail_id FROM user_server_mail"), "7") << "so does the mail client";
    // Taken from the upload and not from the user file: the coin earned afterwards is in the user
    // file only, and the restore must give back the uploaded state.
    const std::string first = SaveState(uploaded / "uploaded.gamedata");

    ZUV::Testing::TempDir device;
    StartOn(device);
    // Without this difference the equality at the end would prove nothing.
    ASSERT_NE(SaveState(device / "user.gamedata"), first);
    ASSERT_TRUE(ConnectByTap());
    EXPECT_TRUE(Facebook()->HasSaveToRestore());
    // Pausing now must not upload, because this device's fresh save would replace the first
    // device's save before the player has chosen.
    const std::string waiting = backend.SaveOf(sdk->userId);
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    EXPECT_TRUE(Until([&] { return log.Has(Engine::LogType::Log, "save facebook in pause game success:False"); }));
    EXPECT_EQ(backend.SaveOf(sdk->userId), waiting) << "no upload while the fetched save waits";

    ASSERT_EQ(Run(std::string("tap ") + kConnect + "ConnectSuccessContainer/ConfirmButton\nframes 2\n" + "tap " + kSave +
                  "ServerSaveElement/ElementButton\nframes 2\ntap " + kRestore + "RestoreButton\nframes 3"),
              "");
    // A restore loads the game again, so the file is read only after the loading has finished.
    ASSERT_TRUE(Until([&] { return log.Has(Engine::LogType::Log, "complete loading!"); }));
    EXPECT_EQ(SaveState(device / "user.gamedata"), first);
    EXPECT_FALSE(Facebook()->HasSaveToRestore());
}

// The steps build on each other, so their order matters. A connect that finds a save raises the
// flag; a failed fetch, closing the save panel or a reply without a save lowers it. A failed login
// and a refused version leave it as it was.
TEST_F(FacebookSaveTest, HasSaveToRestoreFollowsEveryStepOfTheChoice) {
    const auto facebook = Facebook();
    const auto expect = [&](bool value, const char* step) { EXPECT_EQ(facebook->HasSaveToRestore(), value) << step; };
    backend.SetReply("fbGetSave.json", R"({"data":{"data":"{\"coin\":5,\"version\":\"1.0.0\"}","last_update":9}})");
    ASSERT_TRUE(ConnectByTap());
    expect(true, "a connect that found a save");
    sdk->loginSucceeds = false;
    // The logout comes before the failed login, so the next check covers both: neither drops the
    // save already fetched.
    facebook->Logout(nullptr);
    Frames(2);
    ASSERT_TRUE(ConnectByTap());
    expect(true, "a failed login changes nothing");

    sdk->loginSucceeds = true;
    // The login itself still succeeds, so the connect passes; the failed fetch alone clears the
    // flag.
    backend.SetReply("fbGetSave.json", "oops", 500);
    ASSERT_TRUE(ConnectByTap());
    expect(false, "a failed fetch");
    // A version far above the running build's lets the fetch succeed and the restore be refused.
    backend.SetReply("fbGetSave.json", R"({"data":{"data":"{\"coin\":5,\"version\":\"99.0.0\"}","last_update":9}})");
    ASSERT_TRUE(ConnectByTap());
    expect(true, "a connect that found a save");
    ASSERT_EQ(Run(std::string("tap ") + kConnect + "ConnectSuccessContainer/ConfirmButton\nframes 2\ntap " + kSave +
                  "ServerSaveElement/ElementButton\nframes 2\ntap " + kRestore + "RestoreButton\nframes 2"),
              "");
    expect(true, "a refused version");
    EXPECT_TRUE(Views()->YesNoAlertPanelView->IsShowing());
    // Declining the alert and then rejecting the restore leads back to the save panel. The flag
    // falls when that panel is closed, which ends the choice.
    ASSERT_EQ(Run(std::string("tap Canvas/YesNoAlertPanelView/Content/NoButton\nframes 2\ntap ") + kRestore +
                  "RejectButton\nframes 2"),
              "");
    EXPECT_FALSE(Views()->FBRestorePanelView->IsShowing());
    ASSERT_EQ(Run("tap Canvas/FBSavePanelView/Content/CloseButton\nframes 2"), "");
    expect(false, "the save panel closed");

    // A payload without a version still counts as a save.
    backend.SetReply("fbGetSave.json", R"({"data":{"data":"{\"coin\":5}","last_update":9}})");
    ASSERT_TRUE(ConnectByTap());
    expect(true, "a connect that found a save");
    std::filesystem::remove(replies / "fbGetSave.json");
    ASSERT_TRUE(ConnectByTap());
    expect(false, "a connect without a save on the backend");
}

TEST_F(FacebookSaveTest, ARefusedVersionShowsTheAlertAndWritesNothing) {
    Commit();
    backend.SetReply("fbGetSave.json", R"({"data":{"data":"{\"coin\":5,\"version\":\"99.1.0\",\"data\":null}","last_update":9}})");
    ASSERT_TRUE(ConnectByTap());
    // Loading at the start logged its own "complete loading!", which would otherwise be found by
    // the last check.
    log.Clear();
    // The whole file is compared, so a write to any table would show, not just one to the coins.
    const std::string before = Engine::Files::ReadAllText(UserFile()).value_or("");
    ASSERT_EQ(Run(std::string("tap ") + kConnect + "ConnectSuccessContainer/ConfirmButton\nframes 2\ntap " + kSave +
                  "ServerSaveElement/ElementButton\nframes 2\ntap " + kRestore + "RestoreButton\nframes 2"),
              "");
    EXPECT_TRUE(Views()->YesNoAlertPanelView->IsShowing());
    EXPECT_TRUE(Views()->FBRestorePanelView->IsShowing()) << "the restore panel stays under the alert";
    EXPECT_EQ(Engine::Files::ReadAllText(UserFile()).value_or(""), before);
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "complete loading!"));
}

// A save restores on a build of its major and minor version or a later one, whatever the patch.
TEST(FBRestoreVersionTest, ASaveRestoresOnlyOnABuildOfItsMinorVersionOrLater) {
    struct Case {
        const char* app;
        const char* save;
        bool restorable;
    };
    static constexpr Case kCases[] = {
        {"1.2.3", "1.2.9", true},  {"1.2.3", "1.2.0", true},   {"1.2.3", "1.1.7", true},
        {"1.2.3", "1.3.0", false}, {"1.2.3", "2.0.0", false},  {"2.0.0", "1.9.9", true},
        {"1.2.3", "", true},       {"1.2.3", "1.2", true},     {"1.2.3", "1.x.0", false},
        {"0.0.1", "", true},       {"1.2.3", "1.2.3.4", true}, {"1.2.3", "-", false},
    };
    for (const Case& c : kCases) {
        const auto app = Tavlek::ApplicationDetails::GetApplicationVersion(c.app);
        // The save's text comes from outside and may be no version at all, so it goes through the
        // parser that can report a failure.
        const auto save = Tavlek::ApplicationDetails::TryGetApplicationVersion(c.save);
        EXPECT_EQ(ZUV::Services::CloudService::CanRestore(app, save), c.restorable)
            << "app " << c.app << ", save \"" << c.save << "\"";
    }
}

// A refusal keeps the game running on the device's save, byte for byte, and says so.
TEST_F(FacebookSaveTest, ABackendSaveThatCannotBeRestoredIsRefusedWithAnAlert) {
    service->EarnCoin(99);
    Commit();
    const auto before = Engine::Files::ReadAllBytes(UserFile());
    const ZUV::Testing::TempDir folder;
    ASSERT_TRUE(Engine::Files::Copy(UserFile(), folder / "nobody.gamedata"));
    // This database opens normally and has its tables but no player, so it must be refused for its
    // content and not for its format.
    ZUV::Testing::WriteDatabase(folder / "nobody.gamedata", "DELETE FROM user_data");
    // The first case is ten bytes long, shorter than the 100-byte header of an SQLite file. The
    // second is a well-formed database.
    const struct {
        const char* name;
        std::vector<std::uint8_t> database;
    } cases[] = {
        {"a damaged database", {'S', 'Q', 'L', 'i', 't', 'e', 0, 1, 2, 3}},
        {"no player row", *Engine::Files::ReadAllBytes(folder / "nobody.gamedata")},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ServeSave(5, testCase.database);
        ASSERT_TRUE(ConnectByTap());
        // Cleared in each round, so the warning checked below belongs to this case and not to the
        // one before.
        log.Clear();
        ASSERT_EQ(Run(std::string("tap ") + kConnect + "ConnectSuccessContainer/ConfirmButton\nframes 2\ntap " + kSave +
                      "ServerSaveElement/ElementButton\nframes 2\ntap " + kRestore + "RestoreButton\nframes 3"),
                  "");
        EXPECT_TRUE(Views()->AlertPanelView->IsShowing());
        EXPECT_EQ(Views()->AlertPanelView->AlertText->text(), service->GetUIText("FBRestoreFailText"));
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, "restore refused"));
        EXPECT_FALSE(log.Has(Engine::LogType::Log, "complete loading!")) << "the game goes on as it was";
        EXPECT_EQ(Engine::Files::ReadAllBytes(UserFile()), before);
        // Closes the alert, the restore panel and the save panel, so the next case can connect
        // from the same starting point.
        ASSERT_EQ(Run("tap Canvas/AlertPanelView/Content/ConfirmButton\nframes 2\ntap " + std::string(kRestore) +
                      "RejectButton\nframes 2\ntap Canvas/FBSavePanelView/Content/CloseButton\nframes 2"),
                  "");
    }
}

TEST_F(FacebookSaveTest, TheRestorePanelShowsTheFiguresOfTheDatabaseItWouldRestore) {
    service->EarnCoin(4321);
    Commit();
    const std::string coins = std::to_string(service->UserData()->UserCoin());
    // The payload claims 5 coins while its database holds the player's real number; the panel must
    // show the latter.
    ServeSave(5, *Engine::Files::ReadAllBytes(UserFile()));
    ASSERT_TRUE(ConnectByTap());
    ASSERT_EQ(Run(std::string("tap ") + kConnect + "ConnectSuccessContainer/ConfirmButton\nframes 2\ntap " + kSave +
                  "ServerSaveElement/ElementButton\nframes 2"),
              "");
    EXPECT_EQ(Views()->FBRestorePanelView->CoinText->text(), service->GetUIText("CoinsText") + ": " + coins);
    EXPECT_EQ(Views()->FBRestorePanelView->DinerLevelText->text(),
              std::to_string(service->UserData()->DinerLevel()));
}

TEST_F(FacebookSaveTest, TheRowsReadTheirSingularOrPluralKeysAndTheDateOrTheCurrentSave) {
    Engine::UI::Text* title = Engine::GameObject::Create("T")->AddComponent<Engine::UI::Text>();
    Engine::UI::Text* coin = Engine::GameObject::Create("C")->AddComponent<Engine::UI::Text>();
    Engine::UI::Text* gem = Engine::GameObject::Create("G")->AddComponent<Engine::UI::Text>();
    Engine::UI::Text* level = Engine::GameObject::Create("L")->AddComponent<Engine::UI::Text>();
    using Row = ZUV::Views::FBSaveElementView;
    auto& rules = *this->service;
    // Only a count of exactly 1 takes the singular key. Zero takes the plural, as in the second
    // row, where 0 coins stand beside 1 gem.
    for (const auto& [coins, gems, singularCoin, singularGem] :
         {std::tuple{1, 2, true, false}, std::tuple{0, 1, false, true}, std::tuple{2, 0, false, false}}) {
        // A time of 0 marks the row as the current save, which gets a fixed title in place of a
        // date.
        Row::WriteTexts(rules, {coins, gems, 7, 0}, {title, coin, gem, level});
        EXPECT_EQ(coin->text(), rules.GetUIText(singularCoin ? "CoinText" : "CoinsText") + ": " + std::to_string(coins));
        EXPECT_EQ(gem->text(), rules.GetUIText(singularGem ? "GemText" : "GemsText") + ": " + std::to_string(gems));
        EXPECT_EQ(level->text(), "7");
        EXPECT_EQ(title->text(), rules.GetUIText("CurrentSaveText"));
    }
    Row::WriteTexts(rules, {1, 1, 1, 1700000000}, {title, coin, gem, level});
    EXPECT_EQ(title->text(), rules.GetUIText("DateText") + ": " + Row::DateText(1700000000));
    // The check above compares two texts made in the same zone and holds anywhere. The literal
    // text below needs a fixed one: 1700000000 is 22:13:20 in UTC, and the seconds are not shown.
    const ZUV::Testing::ZoneGuard zone("UTC");
    EXPECT_EQ(Row::DateText(1700000000), "Nov 14, 2023 (22:13)");
}

}  // namespace
