/*
 * Starts, quits, restarts and resets the whole game and looks at what is left on disk. Two
 * databases behave differently: the user file must survive restarts, while the content file is
 * replaced at every start. A row with tag 4242 serves as the marker for player data, written
 * either straight into the file or through the game's open connection.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/services/SC.h"
#include "data/IUnitOfWork.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/StartupFixture.h"

namespace {

using ZUV::Testing::ReadBack;
using ZUV::Testing::WriteDatabase;

class ProjectRootTest : public ZuvTest::StartupFixture {
protected:
    std::vector<std::string> UserTables() {
        std::vector<std::string> names;
        // SQLite's own bookkeeping tables are filtered out, so the count covers the game's tables
        // alone.
        for (const auto& row : ReadBack(UserFile(), "SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                    "name NOT LIKE 'sqlite_%' ORDER BY name"))
            names.push_back(row[0]);
        return names;
    }
    std::size_t Marks() {
        return ReadBack(UserFile(), "SELECT * FROM user_tag WHERE tag_id = 4242").size();
    }
    void Mark() { WriteDatabase(UserFile(), "INSERT INTO user_tag (tag_id) VALUES (4242)"); }
};

TEST_F(ProjectRootTest, FirstStartCreatesEveryPlayerTableAndCopiesTheContent) {
    StartGame();
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(UserTables().size(), 26u);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "app.gamedata"));
    // With no stored version the current one stands in as the previous one, so a first start does
    // not look like an update.
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "previous version: 2.0.0, current version: 2.0.0"));
    EXPECT_EQ(Root()->PreviousVersionString(), "2.0.0");
    EXPECT_EQ(Root()->PreviousVersion(), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(Tavlek::ApplicationDetails::CurrentDetails()->ApplicationVersion, "2.0.0");
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 50);
}

TEST_F(ProjectRootTest, StartAfterAnUpdateKnowsThePreviousVersion) {
    Engine::Preferences::Shared().SetString("zuv_app_version", "1.8.2");
    StartGame();
    EXPECT_EQ(Root()->PreviousVersionString(), "1.8.2");
    EXPECT_EQ(Root()->PreviousVersion(), (std::vector<int>{1, 8, 2}));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "previous version: 1.8.2, current version: 2.0.0"));
}

TEST_F(ProjectRootTest, SecondStartKeepsThePlayersDataAndReplacesTheContent) {
    StartGame();
    // The game quits before the files are edited, so the marker and the stale table are written
    // between two runs and not beside an open connection.
    Engine::Application::Quit();
    Mark();
    WriteDatabase(data.Path() / "app.gamedata", "CREATE TABLE stale (x)");
    Restart();
    EXPECT_EQ(Marks(), 1u);
    EXPECT_TRUE(ReadBack(data.Path() / "app.gamedata", "SELECT name FROM sqlite_master WHERE name = 'stale'").empty());
}

TEST_F(ProjectRootTest, ResetRebuildsTheSceneOnThePackagedDatabase) {
    StartGame();
    ZUV::ProjectRoot* before = Root();
    // Holding this pointer keeps the old object alive, so a new one cannot get the same address
    // and the comparison after the reset is reliable.
    std::shared_ptr<Tavlek::Data::IUnitOfWork> unitOfWork = Tavlek::SC::Resolve<Tavlek::Data::IUnitOfWork>();
    Root()->Database()->Connection()->Execute("INSERT INTO user_tag (tag_id) VALUES (4242)");
    Root()->ResetGame();
    Frame();
    ASSERT_NE(Root(), nullptr);
    EXPECT_NE(Root(), before);
    EXPECT_NE(Tavlek::SC::Resolve<Tavlek::Data::IUnitOfWork>(), unitOfWork);
    EXPECT_EQ(Marks(), 0u);
    EXPECT_EQ(UserTables().size(), 26u);
    EXPECT_EQ(Engine::Time::timeScale, 1);
}

TEST_F(ProjectRootTest, QuitCommitsWhatTheOpenTransactionHolds) {
    StartGame();
    auto connection = Root()->Database()->Connection();
    // The transaction is deliberately left open. SQLite rolls back uncommitted work when a
    // connection closes, so the row survives only if quitting commits first.
    connection->BeginTransaction();
    connection->Execute("INSERT INTO user_tag (tag_id) VALUES (4242)");
    Engine::Application::Quit();
    EXPECT_EQ(Marks(), 1u);
}

TEST_F(ProjectRootTest, AnUnreadableUserDatabaseStopsStartUpAndIsLeftAlone) {
    const std::string garbage = "this is not a database, and it must survive";
    ZUV::Testing::WriteBytes(UserFile(), garbage);
    StartGame();
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Database Upgrade error: "));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, UserFile().string()));
    // The root exists but start-up stopped before the user service was made. The damaged file must
    // keep its exact bytes rather than be replaced by a fresh database.
    EXPECT_EQ(Root()->UserService(), nullptr);
    EXPECT_EQ(ZUV::Testing::ReadBytes(UserFile()), garbage);
}

}  // namespace
