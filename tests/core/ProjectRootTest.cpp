#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/AlertPanelView.h"
#include "core/services/SC.h"
#include "core/views/ViewManager.h"
#include "data/IUnitOfWork.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/StartupFixture.h"

namespace {

using ZUV::Testing::ReadBack;
using ZUV::Testing::WriteDatabase;

class ProjectRootTest : public ZuvTest::StartupFixture {
protected:
    std::vector<std::string> UserTables() {
        std::vector<std::string> names;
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
    connection->BeginTransaction();
    connection->Execute("INSERT INTO user_tag (tag_id) VALUES (4242)");
    Engine::Application::Quit();
    EXPECT_EQ(Marks(), 1u);
}

TEST_F(ProjectRootTest, AStoredVersionThatIsNoVersionReadsAsAbsent) {
    for (const char* stored : {"abc", " 2.0.0", "2.1.0-beta", "2147483648.0.0", "2..0"}) {
        Engine::Preferences::Shared().SetString("zuv_app_version", stored);
        log.Clear();
        StartGame();
        ASSERT_NE(Root(), nullptr) << stored;
        EXPECT_EQ(Root()->PreviousVersionString(), "2.0.0") << stored;
        EXPECT_EQ(Root()->PreviousVersion(), (std::vector<int>{2, 0, 0})) << stored;
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, std::string("zuv_app_version is no version, read as absent: \"") +
                                                          stored + "\""))
            << stored;
        EXPECT_NE(Root()->UserService(), nullptr) << stored;
        Relaunch();
    }
}

struct Damage {
    const char* name;
    // Spoils the user database at the path.
    std::function<void(const std::filesystem::path&)> make;
};

// A header that reads well over a schema that does not, as a crash in mid-write can leave it.
void SpoilTheSchema(const std::filesystem::path& file) {
    WriteDatabase(file, "CREATE TABLE kept (x)");
    std::string bytes = ZUV::Testing::ReadBytes(file);
    bytes.replace(100, 100, std::string(100, 'X'));
    ZUV::Testing::WriteBytes(file, bytes);
}

TEST_F(ProjectRootTest, ADatabaseThatCannotBeOpenedOrUpgradedIsNamedInAnAlertThatQuits) {
    const Damage damages[] = {
        {"no database", [](const auto& file) { ZUV::Testing::WriteBytes(file, "this is not a database, keep it"); }},
        {"damaged schema", SpoilTheSchema},
        // The upgrade cannot widen a view.
        {"not upgradable", [](const auto& file) { WriteDatabase(file, "CREATE VIEW user_data AS SELECT 1 AS x"); }},
    };
    // A good start first: its game-state service stays registered, as it does across a reset.
    StartGame();
    Relaunch();
    std::filesystem::remove(UserFile());
    std::vector<std::filesystem::path> failed;
    const auto id = ZUV::ProjectRoot::DatabaseFailed.Subscribe([&](const auto& file) { failed.push_back(file); });
    for (const Damage& damage : damages) {
        damage.make(UserFile());
        const std::string before = ZUV::Testing::ReadBytes(UserFile());
        Engine::Preferences::Shared().SetString("language", "FR");
        failed.clear();
        log.Clear();
        StartGame();
        Frames(60);  // the loading screen fades out

        EXPECT_EQ(failed, std::vector<std::filesystem::path>{UserFile()}) << damage.name;
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "Database Upgrade error: ")) << damage.name;
        EXPECT_TRUE(log.Has(Engine::LogType::Error, UserFile().string())) << damage.name;
        EXPECT_FALSE(log.Has(Engine::LogType::Error, "app.gamedata")) << damage.name;
        EXPECT_EQ(Root()->UserService(), nullptr) << damage.name;
        ZUV::Managers::ViewManager& views = *Root()->ViewManager;
        EXPECT_FALSE(views.LoadingScreenView) << damage.name;
        ASSERT_TRUE(views.AlertPanelView->IsShowing()) << damage.name;
        EXPECT_EQ(views.AlertPanelView->AlertText->text(),
                  "Le jeu ne peut pas ouvrir le fichier " + UserFile().string() +
                      ". Il a été laissé tel quel. Touchez D'accord pour quitter.")
            << damage.name;
        EXPECT_EQ(views.AlertPanelView->UITextList.at(0)->text(), "D'accord") << damage.name;

        views.AlertPanelView->OnConfirmButtonClick();
        EXPECT_TRUE(Engine::Application::IsQuitting()) << damage.name;
        EXPECT_EQ(ZUV::Testing::ReadBytes(UserFile()), before) << damage.name;
        Relaunch();
        std::filesystem::remove(UserFile());
    }
    ZUV::ProjectRoot::DatabaseFailed.Unsubscribe(id);
}

}  // namespace
