/*
 * Takes saves from one device folder to a cloud record and on to another folder, and checks what
 * survives, what is refused and what stays untouched. A test usually commits a save, puts a record
 * in the cloud through the panel or by hand, starts the game on an empty folder and answers the
 * restore prompt. Others call CloudService directly with hand-made containers. Saves are compared
 * by reading the database files through a second connection, so a game must commit or quit before
 * its file is read.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iterator>
#include <string>

#include "core/services/CommonString.h"
#include "core/services/SC.h"
#include "data/business/UserData.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "data/UserDatabaseRestore.h"
#include "core/dialogs/AlertPanelView.h"
#include "platform/ui/Text.h"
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
        // Flattens the rows to text, a comma after each cell and a line break after each row, so a
        // coin count of 777 becomes "777," on its own line. Ordering by rowid keeps two equal
        // saves from differing by row order alone.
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
        // A failed ASSERT leaves just this helper, not the test that called it, so a caller that
        // depends on the upload should check for the record itself.
        ASSERT_EQ(Run(std::string("frames 2\ntap ") + kPanel + "BackupContainer/UploadButton\nframes 3"), "");
    }
    void WaitForThePrompt() {
        // Gives up after ten frames without failing, so the caller has to check whether the prompt
        // is really there.
        for (int i = 0; i < 10 && !Panel()->IsShowing(); ++i) Frame();
    }
    // The device's committed save as the cloud's record, its database changed by `edit` (SQL) and
    // made by the game of `version`.
    void StoreInTheCloud(const std::string& edit, const std::string& version) {
        // The copy is taken from the file, so changes that are still uncommitted would be missing
        // from it.
        Commit();
        const ZUV::Testing::TempDir folder;
        const auto copy = folder / "copy.gamedata";
        ASSERT_TRUE(Engine::Files::Copy(UserFile(), copy));
        // The edit goes into the copy, so the device's own save stays as it was. An empty edit
        // stores the save unchanged.
        if (!edit.empty()) ZUV::Testing::WriteDatabase(copy, edit);
        iCloudStoreData data;
        data.AddFileBytes(CommonString::CloudDB, *Engine::Files::ReadAllBytes(copy));
        data.AddStringValue(CommonString::AppVersion, version);
        ASSERT_TRUE(Engine::Files::WriteAllText(CloudRecord(), *data.GetiCloudData()));
    }
    ZUV::Views::AlertPanelView* Alert() { return Root()->ViewManager->AlertPanelView.Get(); }
};

TEST_F(CloudBackupTest, ASaveUploadedOnOneDeviceIsRestoredOnAFreshOneThroughTheStartUpOffer) {
    // Makes the save differ from that of a new game, so a restore that did nothing would show up
    // in the comparison at the end.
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
    // The save, version and date are noted before the game moves to the second folder, where the
    // shared preferences belong to the new device.
    const std::string saved = SaveState(UserFile());
    const std::string version = preferences.GetString(CommonString::AppVersion);
    const std::string date = preferences.GetString(CommonString::LastCloudSaveDate);
    ASSERT_FALSE(date.empty());

    // An empty folder stands for a device on which the game was never started.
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
    EXPECT_FALSE(restored.HasKey(CommonString::CheatEnabled)) << "the cheat switch never comes from a save";
    EXPECT_EQ(restored.GetString(CommonString::Language), "FR");
    EXPECT_EQ(restored.GetString(CommonString::LastCloudSaveDate), date);
    EXPECT_EQ(restored.GetString("fbAcceptedKey"), "friend1,friend2");
    EXPECT_EQ(restored.GetString("fbRequestKey"), "request1_friend3");

    Frames(2);
    WaitForLoading();
    WaitForServerTime();
    // Quitting lets the game finish with its database before the file is compared.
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
    // The panel for creating a player shows that a new game began; the comparison below adds that
    // the cloud save did not slip in.
    EXPECT_TRUE(Root()->ViewManager->CreatePlayerPanelView->IsShowing());
    Commit();
    EXPECT_NE(SaveState(device / "user.gamedata"), saved);
}

TEST_F(CloudBackupTest, ADamagedCloudSaveIsRefusedAndTheFreshGameStarts) {
    iCloudStoreData damaged;
    // Eight bytes that are no database. The record still has its database entry, so the offer
    // appears and the refusal comes after the player taps Restore.
    damaged.AddFileBytes(CommonString::CloudDB, {'n', 'o', 't', ' ', 'a', ' ', 'd', 'b'});
    damaged.AddStringValue(CommonString::AppVersion, "2.0.0");
    ASSERT_TRUE(Engine::Files::WriteAllText(CloudRecord(), *damaged.GetiCloudData()));
    UseCloud();

    ZUV::Testing::TempDir device;
    StartOn(device);
    WaitForThePrompt();
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "RestoreContainer/RestoreButton\nframes 2"), "");
    EXPECT_TRUE(Alert()->IsShowing());
    ASSERT_EQ(Run("tap Canvas/AlertPanelView/Content/ConfirmButton\nframes 2"), "");
    WaitForLoading();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "restore refused"), 1u);
    // The refused save must leave no upload date, or the new game would appear to have been backed
    // up.
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey(CommonString::LastCloudSaveDate));
    WaitForServerTime();
    Frames(2);
    EXPECT_TRUE(Root()->ViewManager->CreatePlayerPanelView->IsShowing());
}

// Each refusal is told in the player's language; confirming it starts the fresh game.
TEST_F(CloudBackupTest, ACloudSaveThatCannotBeRestoredIsRefusedWithAnAlert) {
    service->EarnCoin(777);
    const std::string coins = std::to_string(service->UserData()->UserCoin());
    const std::string current = Engine::Preferences::Shared().GetString(CommonString::AppVersion);
    // Gives a readable SQLite file with a table of its own and none of the player's tables. The
    // names come from the database service, so the list follows the game's tables.
    std::string foreign = "CREATE TABLE recipe (id INTEGER);";
    for (const std::string& table : Tavlek::Data::ProjectSQLiteDatabaseService::UserTableNames())
        foreign += "DROP TABLE " + table + ";";
    const std::string unrestorable = "This save cannot be restored.";
    // The first four saves differ in content and carry the current version; the last three are
    // intact and differ in version. A version that cannot be read is treated like one that is too
    // new, while 1.0.0 is older and goes through.
    const struct {
        const char* name;
        std::string edit;
        std::string version;
        std::string alert;  // none: restored
    } cases[] = {
        {"no player row", "DELETE FROM user_data", current, unrestorable},
        {"two player rows", "INSERT INTO user_data (name) VALUES ('Bo')", current, unrestorable},
        {"a player without gems", "ALTER TABLE user_data DROP COLUMN user_gem", current, unrestorable},
        {"another program's tables", foreign, current, unrestorable},
        {"a newer version", "", "99.0.0", "This save needs a newer version of the game."},
        {"a version that is none", "", "two", "This save needs a newer version of the game."},
        {"an older version", "", "1.0.0", ""},
    };
    UseCloud();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        StoreInTheCloud(testCase.edit, testCase.version);
        // A new folder for each case keeps the outcome of one restore from deciding the next.
        ZUV::Testing::TempDir device;
        StartOn(device);
        WaitForThePrompt();
        ASSERT_EQ(Run(std::string("tap ") + kPanel + "RestoreContainer/RestoreButton\nframes 2"), "");
        if (testCase.alert.empty()) {
            WaitForLoading();
            EXPECT_FALSE(Alert()->IsShowing());
            // The coin count is compared as text, in the form in which the second connection
            // returns its cells.
            EXPECT_EQ(ZUV::Testing::ReadBack(device / "user.gamedata", "SELECT user_coin FROM user_data")[0][0], coins);
            continue;
        }
        ASSERT_TRUE(Alert()->IsShowing());
        EXPECT_EQ(Alert()->AlertText->text(), testCase.alert);
        EXPECT_FALSE(std::filesystem::exists(device / "user.gamedata")) << "nothing is written";
        EXPECT_FALSE(Root()->Database()) << "the start-up waits for the player";
        // Confirming the alert is what lets the start-up go on: until then there is neither a save
        // file nor an open database.
        ASSERT_EQ(Run("tap Canvas/AlertPanelView/Content/ConfirmButton\nframes 2"), "");
        WaitForLoading();
        WaitForServerTime();
        Frames(2);
        EXPECT_TRUE(Root()->ViewManager->CreatePlayerPanelView->IsShowing());
    }
}

TEST_F(CloudBackupTest, ADamagedPreferencesFileBesideAPlayedSaveIsNoFreshInstall) {
    service->EarnCoin(777);
    UseCloud();
    // The cloud record gets 1 coin and level 1, so restoring it by mistake would change the coins
    // and fail the last comparison.
    StoreInTheCloud("UPDATE user_data SET user_coin = 1, diner_level = 1",
                    Engine::Preferences::Shared().GetString(CommonString::AppVersion));
    const std::string saved = SaveState(UserFile());
    Relaunch();
    // The text breaks off inside a string, so it cannot be parsed as JSON. The played save beside
    // it is intact and has to keep the start from being taken for a first one.
    ASSERT_TRUE(Engine::Files::WriteAllText(data / "prefs.json", "{\"zuv_app_version\": \"2.0"));
    // Drops the shared preferences held in memory, so the next start has to deal with the damaged
    // file.
    Engine::Preferences::ResetShared();
    log.Clear();  // the wait below is for this start's loading, not the last one's
    StartGame();
    WaitForLoading();
    EXPECT_FALSE(Panel()->IsShowing());
    WaitForServerTime();
    Engine::Application::Quit();
    EXPECT_EQ(SaveState(UserFile()), saved);
}

TEST_F(CloudBackupTest, ACloudSaveWithoutItsDatabaseIsNeverOffered) {
    // These records fail before the player is asked: one has no file entry, one a Base64 text of
    // seven characters where whole groups of four are needed, one is cut off. Bytes that decode
    // but are no database are still offered and refused later, as in the damaged save test.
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
    // The game is stopped first so that it cannot write to the save or the preferences while they
    // are compared.
    Engine::Application::Quit();
    const auto save = Engine::Files::ReadAllBytes(UserFile());
    Engine::Preferences::Shared().SetString(CommonString::Language, "KR");
    const std::string noise = Engine::Base64Encode(std::string(5000, '\x5a'));
    // The length is given because the text holds a zero byte: 15 characters and the zero make 16.
    // Without it the view would end before the zero. The result is the opening of an SQLite file
    // with nothing behind it.
    const std::string foreign = Engine::Base64Encode(std::string_view("SQLite format 3\0", 16));
    // Each container also asks for the language EN, so KR surviving shows that a refused database
    // keeps the preferences from being written as well.
    const std::string cases[] = {
        R"({"file":{"cloud_db":"U1FMaXR"},"att":{"language":"EN"}})",
        R"({"file":{"cloud_db":")" + noise + R"("},"att":{"language":"EN"}})",
        R"({"file":{"cloud_db":")" + foreign + R"("},"att":{"language":"EN"}})",
    };
    ZUV::Services::CloudService cloudService;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        iCloudStoreData data;
        // Despite its name this reads a container from text. It accepts even the truncated Base64,
        // so the refusal is left to the restore.
        ASSERT_TRUE(data.EncodeFromiCloudString(text));
        log.Clear();
        EXPECT_FALSE(cloudService.RestoreDatabaseFromCloud(data, "user.gamedata"));
        EXPECT_EQ(log.Count(Engine::LogType::Warning, "restore refused"), 1u);
        EXPECT_EQ(Engine::Files::ReadAllBytes(UserFile()), save);
        EXPECT_EQ(Engine::Preferences::Shared().GetString(CommonString::Language), "KR");
    }
}

// Whatever the container says, the preferences get only texts of their kind and size.
TEST_F(CloudBackupTest, ARestoreWritesOnlyPreferencesOfTheirKindAndNeverTheCheatSwitch) {
    Engine::Application::Quit();
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    preferences.SetString(CommonString::Language, "KR");
    const std::string version = preferences.GetString(CommonString::AppVersion);
    const auto save = Engine::Files::ReadAllBytes(UserFile());
    // Three languages that must not replace KR: an unknown code, an empty text and a number where
    // a text belongs.
    const std::function<void(iCloudStoreData&)> languages[] = {
        [](iCloudStoreData& d) { d.AddStringValue(CommonString::Language, "XX"); },
        [](iCloudStoreData& d) { d.AddStringValue(CommonString::Language, ""); },
        [](iCloudStoreData& d) { d.AddLongValue(CommonString::Language, 3); },
    };
    for (std::size_t i = 0; i < std::size(languages); ++i) {
        SCOPED_TRACE(i);
        iCloudStoreData container;
        // The database is a good one, so the restore succeeds and bad preferences are dropped one
        // by one instead of failing the whole.
        container.AddFileBytes(CommonString::CloudDB, *save);
        container.AddIntValue(CommonString::CheatEnabled, 1);
        container.AddStringValue(CommonString::AppVersion, "no version");
        // 300000 characters are too long for a preference to be taken over. The request key below
        // is well formed and has to arrive, which shows that the filter does not drop everything.
        container.AddStringValue("fbAcceptedKey", std::string(300000, 'a'));
        container.AddStringValue("fbRequestKey", "request1_friend3");
        container.AddLongValue(CommonString::LastCloudSaveDate, 7);
        languages[i](container);
        ZUV::Services::CloudService cloudService;
        ASSERT_TRUE(cloudService.RestoreDatabaseFromCloud(container, "user.gamedata"));
        const Engine::Preferences restored(data.Path() / "prefs.json");
        EXPECT_FALSE(restored.HasKey(CommonString::CheatEnabled));
        // The unreadable version leaves the stored one in place and does not stop the restore
        // here. The version check that refuses "two" in the start-up test is therefore not part of
        // this call.
        EXPECT_EQ(restored.GetString(CommonString::AppVersion), version);
        EXPECT_EQ(restored.GetString(CommonString::Language), "KR");
        EXPECT_FALSE(restored.HasKey("fbAcceptedKey"));
        EXPECT_FALSE(restored.HasKey(CommonString::LastCloudSaveDate));
        EXPECT_EQ(restored.GetString("fbRequestKey"), "request1_friend3");
    }
}

TEST_F(CloudBackupTest, AWholeSaveCarriesTheDatabaseThePreferencesAndADateOnlyWhenAsked) {
    Commit();
    // Set to 0 and still carried below: what counts for the container is that the key exists, not
    // its value. Leaving the switch out is the work of the restore.
    Engine::Preferences::Shared().SetInt(CommonString::CheatEnabled, 0);
    ZUV::Services::CloudService cloudService;
    const auto plain = cloudService.GetCloudData(false);
    const ZUV::Testing::TempDir copy;
    ASSERT_TRUE(Engine::Files::WriteAllBytes(copy / "copy.gamedata", *plain->GetFileByKey(CommonString::CloudDB)));
    EXPECT_EQ(SaveState(copy / "copy.gamedata"), SaveState(UserFile()));
    EXPECT_EQ(plain->GetStringByKey(CommonString::AppVersion),
              Engine::Preferences::Shared().GetString(CommonString::AppVersion));
    EXPECT_TRUE(plain->HasAttKey(CommonString::CheatEnabled));
    EXPECT_FALSE(plain->HasAttKey("fbAcceptedKey"));
    EXPECT_FALSE(plain->HasAttKey(CommonString::LastCloudSaveDate));
    // Asking for a date adds one although none is stored. Without asking, a date that is already
    // stored is passed on unchanged, as the last check shows.
    EXPECT_TRUE(cloudService.GetCloudData(true)->HasAttKey(CommonString::LastCloudSaveDate));
    Engine::Preferences::Shared().SetString(CommonString::LastCloudSaveDate, "earlier");
    EXPECT_EQ(cloudService.GetCloudData(false)->GetStringByKey(CommonString::LastCloudSaveDate), "earlier");
}

// A writer killed in a transaction whose pages spilled into the file: the file holds pages of the
// unfinished transaction, and its journal is hot.
void KillAWriterMidTransaction(const std::filesystem::path& file) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child opens a connection of its own, since an SQLite connection must not be carried
    // across a fork. It ends by SIGKILL, so no rollback, destructor or exit handler runs and the
    // journal stays behind.
    if (child == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // A cache of one page cannot hold the changes: 2000 rows of 500 random bytes are about a
        // million bytes, so SQLite has to write pages to the file before the commit that never
        // comes.
        sqlite3_exec(database,
                     "PRAGMA cache_size=1; BEGIN; UPDATE user_data SET user_coin = 1; CREATE TABLE spill (x);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                     " INSERT INTO spill SELECT randomblob(500) FROM n;",
                     nullptr, nullptr, nullptr);
        ::kill(getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The parent waits until the child is dead, and a child that ended in the ordinary way would
    // fail here because its journal would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(CloudBackupTest, AStartAfterAKilledSaveUploadsTheCommittedSaveNeverTheFilesRawBytes) {
    service->EarnCoin(777);
    Commit();
    // The committed count is read before the kill; the unfinished transaction sets the coins to 1,
    // so the two states can be told apart.
    const std::string coins = Stored("SELECT user_coin FROM user_data");
    Engine::Preferences::Shared().SetString(CommonString::LastCloudSaveDate, "1/2/27 10:00:00");
    UseCloud();
    Relaunch();
    KillAWriterMidTransaction(UserFile());
    // A journal with content confirms that the killed writer left something to roll back.
    ASSERT_GT(std::filesystem::file_size(UserFile().string() + "-journal"), 0u);
    StartGame();
    Frames(3);

    iCloudStoreData uploaded;
    const auto record = Engine::Files::ReadAllText(CloudRecord());
    ASSERT_TRUE(record);
    ASSERT_TRUE(uploaded.EncodeFromiCloudString(*record));
    // The date of the earlier upload has been replaced, so the record comes from the start that
    // just ran.
    EXPECT_NE(uploaded.GetStringByKey(CommonString::LastCloudSaveDate), "1/2/27 10:00:00");
    const ZUV::Testing::TempDir copy;
    ASSERT_TRUE(Engine::Files::WriteAllBytes(copy / "uploaded.gamedata", *uploaded.GetFileByKey(CommonString::CloudDB)));
    // No problem reported means that the uploaded copy could itself be restored. The coins and the
    // absent spill table then show that it holds the committed state.
    EXPECT_EQ(Tavlek::Data::UserDatabaseRestore::Problem(copy / "uploaded.gamedata"), std::nullopt);
    EXPECT_EQ(ZUV::Testing::ReadBack(copy / "uploaded.gamedata", "SELECT user_coin FROM user_data")[0][0], coins);
    EXPECT_TRUE(ZUV::Testing::ReadBack(copy / "uploaded.gamedata",
                                       "SELECT name FROM sqlite_master WHERE name = 'spill'").empty());
    // The temporary copy made for the upload must not stay beside the save.
    EXPECT_FALSE(Engine::Files::Exists(UserFile().parent_path() / ".user.gamedata.upload"));
}

TEST_F(CloudBackupTest, WithoutACloudStoreNothingIsUploadedOrOfferedAndStartUpGoesOnAtOnce) {
    Engine::Preferences::Shared().SetString(CommonString::LastCloudSaveDate, "1/2/27 10:00:00");
    Relaunch();
    StartGame();
    // No frame is run between the start and this check, so the database has to be open as soon as
    // the start returns. With a restore prompt pending it would still be closed.
    EXPECT_TRUE(Root()->Database()->IsConnected());
    WaitForLoading();
    EXPECT_FALSE(Panel()->IsShowing());

    ZUV::Testing::TempDir device;
    StartOn(device);
    EXPECT_TRUE(Root()->Database()->IsConnected());
    WaitForLoading();
    EXPECT_FALSE(Panel()->IsShowing());
    // Neither the played save nor the new device may have left a record in the cloud folder.
    EXPECT_TRUE(std::filesystem::is_empty(cloud.Path()));
}

}  // namespace
