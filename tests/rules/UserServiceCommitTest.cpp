#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <optional>
#include <string>

#include "data/ProjectSQLiteDatabaseService.h"
#include "data/models/UserToolDao.h"
#include "platform/Application.h"

#include "tests/rules/UserServiceFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "app/ProjectRoot.h"
#include "core/dialogs/AlertPanelView.h"
#include "core/views/ViewManager.h"
#include "platform/ScriptDriver.h"

namespace {

using ZUV::Testing::WriteDatabase;

class UserServiceCommitTest : public ZuvTest::UserServiceFixture {
protected:
    std::string StoredCoins() { return Stored("SELECT user_coin FROM user_data"); }
    std::string Coins() { return std::to_string(service->UserData()->UserCoin()); }
};

TEST_F(UserServiceCommitTest, CommitPointReachesTheFileOnlyWithTheDatabaseCommit) {
    const std::string before = StoredCoins();
    service->EarnCoin(5);
    service->CommitUnitOfWork();
    EXPECT_EQ(StoredCoins(), before);
    service->EarnCoin(1);  // saved after the unit-of-work commit: waits for the next one
    service->CommitDatabase();
    EXPECT_EQ(StoredCoins(), std::to_string(std::stoi(before) + 5));
    service->CommitUnitOfWork();
    service->CommitDatabase();
    EXPECT_EQ(StoredCoins(), Coins());
}

TEST_F(UserServiceCommitTest, DatabaseCommitWithoutTransactionWritesNothing) {
    const auto bytes = [this] {
        std::ifstream in(UserFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    const std::string coins = StoredCoins();
    service->EarnCoin(3);  // not taken by a unit-of-work commit
    service->CommitDatabase();
    EXPECT_FALSE(log.Has(Engine::LogType::Error, "DB exception: "));
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(StoredCoins(), coins);
}

TEST_F(UserServiceCommitTest, RowsLostToAFailedDatabaseCommitReachTheFileWithTheNextGoodOne) {
    // Rows the caches hold but the file lacks, as after a rollback of their creation.
    WriteDatabase(UserFile(), "DELETE FROM user_first_open; DELETE FROM user_stats");
    service->EarnCoin(7);
    service->CommitUnitOfWork();
    {
        ZuvTest::ReadLock reader(UserFile());
        service->CommitDatabase();
    }
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "DB exception: "));
    EXPECT_NE(StoredCoins(), Coins());

    service->CommitUnitOfWork();
    service->CommitDatabase();
    EXPECT_EQ(StoredCoins(), Coins());
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_first_open"), "30");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_stats"), "1");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_data"), "1");
}

TEST_F(UserServiceCommitTest, FailedUnitOfWorkCommitIsLoggedAndTheNextOneWritesWhatItTookBack) {
    const int refused = service->UserData()->UserCoin() + 3;
    WriteDatabase(UserFile(), "CREATE TRIGGER refuse BEFORE UPDATE ON user_data WHEN NEW.user_coin = " +
                                  std::to_string(refused) + " BEGIN SELECT RAISE(ABORT, 'no'); END");
    service->TrackFirstOpenStats("firstopen_shop");  // written into the open transaction
    service->EarnCoin(3);
    EXPECT_NO_THROW(service->CommitUnitOfWork());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "DB exception: "));
    WriteDatabase(UserFile(), "DROP TRIGGER refuse");

    service->CommitUnitOfWork();
    service->CommitDatabase();
    EXPECT_EQ(StoredCoins(), std::to_string(refused));
    EXPECT_EQ(Stored("SELECT opened FROM user_first_open WHERE stats_type = 'firstopen_shop'"), "1");
}

TEST_F(UserServiceCommitTest, RowsTakenBackByAFailedCreateReachTheFileWithTheNextCommit) {
    Commit();
    service->EarnCoin(5);
    service->CommitUnitOfWork();  // the coins wait in the open transaction
    ZUV::Business::UserTool duplicate;
    duplicate.SetToolId(service->UserToolDict().Values().front()->ToolId());
    EXPECT_ANY_THROW(ZUV::Models::UserToolDao::Create(duplicate));

    Commit();
    EXPECT_EQ(StoredCoins(), Coins());
}

// The data folder fills up before a pause and frees again before the quit.
TEST_F(UserServiceCommitTest, AFullDiskAtPauseIsLoggedAndTheGameGoesOn) {
    auto& updates = WaitForServerTime();
    Commit();
    service->TrackFirstOpenStats("firstopen_shop");  // written into the open transaction
    service->EarnCoin(11);
    const std::string storedCoins = StoredCoins();
    {
        ZuvTest::FileSizeLimit full(0);
        EXPECT_NO_THROW(Engine::Application::SetPaused(true));
    }
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "DB exception: "));
    EXPECT_EQ(StoredCoins(), storedCoins);

    Engine::Application::SetPaused(false);
    Frames(5);
    EXPECT_TRUE(updates.IsTicking());
    service->EarnCoin(1);
    const std::string coins = Coins();
    Engine::Application::Quit();
    EXPECT_EQ(StoredCoins(), coins);
    EXPECT_EQ(Stored("SELECT opened FROM user_first_open WHERE stats_type = 'firstopen_shop'"), "1");
}

// The window stays with the database alert after a quit whose save failed; its button quits
// again, which writes the session once there is room.
TEST_F(UserServiceCommitTest, AQuitOnAFullDiskIsReportedOnceAndTheAlertsQuitSavesAgain) {
    WaitForServerTime();
    Commit();
    service->EarnCoin(11);
    const std::string coins = Coins();
    const std::string stored = StoredCoins();
    int failures = 0;
    const auto failed = ZUV::ProjectRoot::DatabaseFailed.Subscribe([&](const std::filesystem::path&) {
        ++failures;
        Engine::Application::CancelQuit();  // as the window does
    });
    {
        ZuvTest::FileSizeLimit full(0);
        Engine::Application::Quit();
    }
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(StoredCoins(), stored);
    ASSERT_TRUE(Root()->ViewManager->AlertPanelView->IsShowing());
    Engine::ScriptDriver driver;
    std::ostringstream errors;
    driver.RunText("wait 3\ntap Canvas/AlertPanelView/Content/ConfirmButton\nframes 2", "alert.txt", errors);
    EXPECT_EQ(errors.str(), "");
    ZUV::ProjectRoot::DatabaseFailed.Unsubscribe(failed);
    EXPECT_TRUE(Engine::Application::IsQuitting());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(StoredCoins(), coins);
}

TEST_F(UserServiceCommitTest, AfterAReconnectTheResetConnectionIsTakenAgain) {
    Root()->Database()->Disconnect();
    ASSERT_TRUE(Root()->Database()->Connect());
    service->ResetConnection();
    EXPECT_EQ(service->Connection(), Root()->Database()->Connection());
    service->EarnCoin(4);
    service->CommitUnitOfWork();
    service->CommitDatabase();
    EXPECT_EQ(StoredCoins(), Coins());
}

}  // namespace
