/*
 * Starts the game on a player database, steps frames until loading ends, and checks what the start
 * seeded, kept, repaired or refused. Tests that alter stored data keep one order: quit, edit the
 * file with SQL, start again, clear the log, load. The clearing matters because Load stops on a
 * log line, so a line left over from the previous start would end the wait before the new one had
 * loaded. Results are judged in three places: the database file read back as text, the service in
 * memory, and the log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ProjectRoot.h"
#include "core/dialogs/AlertPanelView.h"
#include "core/services/SC.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "data/DateTime.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "rules/UserService.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/StartupFixture.h"

namespace {

using Tavlek::Data::FormatDateTime;
using ZUV::Testing::ReadBack;
using ZUV::Testing::WriteDatabase;

// Listens for database failures during each test, from construction to destruction, so a failure
// raised at any start of the test ends up in the failures list.
class UserServiceStartupTest : public ZuvTest::StartupFixture {
protected:
    UserServiceStartupTest() {
        failure = ZUV::ProjectRoot::DatabaseFailed.Subscribe(
            [this](const std::filesystem::path& file) { failures.push_back(file.string()); });
    }
    // The handler captures this and writes to failures, so it has to be gone before the members
    // are destroyed; a destructor's body runs before that happens.
    ~UserServiceStartupTest() override { ZUV::ProjectRoot::DatabaseFailed.Unsubscribe(failure); }
    // Steps frames until start-up has logged its end or given up.
    void Load() {
        // Stops after 200 frames even if neither line appears, so a hanging start cannot block the
        // run. Returning therefore proves nothing by itself, and callers assert on the log line
        // they need.
        for (int i = 0; i < 200 && !log.Has(Engine::LogType::Log, "complete loading!") &&
                        !log.Has(Engine::LogType::Error, "seeding step");
             ++i)
            Frame();
    }
    // The table name is pasted into the SQL as it is, so pass only literal names. COUNT(*) gives
    // one row even for an empty table, which is why [0][0] can be read without a check.
    std::string Count(const std::string& table) {
        return ReadBack(UserFile(), "SELECT COUNT(*) FROM " + table)[0][0];
    }
    std::vector<std::string> failures;
    // Kept only so that the destructor can remove exactly this subscription.
    Engine::Event<const std::filesystem::path&>::Id failure{};

    // The inner cast drops a fraction and the outer one makes text, so a setting stored as 100.0
    // reads as "100" and can be compared with an integer column read back as text. The key must
    // exist, because the first row is taken unchecked.
    std::string Setting(const std::string& key) {
        return ReadBack(data.Path() / "app.gamedata",
                        "SELECT CAST(CAST(value AS INTEGER) AS TEXT) FROM general_config WHERE key = '" + key + "'")[0][0];
    }
};

TEST_F(UserServiceStartupTest, FirstStartSeedsThePlayerAndASecondStartKeepsIt) {
    StartGame();
    Load();
    ASSERT_TRUE(log.Has(Engine::LogType::Log, "start loading!"));
    ASSERT_TRUE(log.Has(Engine::LogType::Log, "complete loading!"));
    EXPECT_TRUE(Root()->FirstLaunch());
    EXPECT_EQ(Count("user_data"), "1");
    EXPECT_EQ(Count("user_stats"), "1");
    EXPECT_EQ(Count("user_first_open"), "30");
    // SQLite gives 1 for a true comparison, so the last three values expected below are the inited
    // flag, the two times being equal, and diner level 1.
    const auto row = ReadBack(UserFile(), "SELECT user_coin, user_gem, user_cash, user_magic_powder, inited, "
                                          "launch_time = sign_out_time, diner_level FROM user_data")[0];
    EXPECT_EQ(row, (std::vector<std::string>{Setting("InitialCoin"), Setting("InitialGem"), Setting("InitialCash"),
                                             Setting("InitialMagicPowder"), "1", "1", "1"}));
    EXPECT_FLOAT_EQ(Engine::Preferences::Shared().GetFloat("music_volume", 0), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Preferences::Shared().GetFloat("sound_volume", 0), 1.0f);

    // A value other than the default of 1.0, so that a second start which applied the defaults
    // again would be noticed.
    Engine::Preferences::Shared().SetFloat("music_volume", 0.25f);
    // Takes the complete row, times included: once the second loading is complete, not one column
    // in the file may differ.
    const auto before = ReadBack(UserFile(), "SELECT * FROM user_data");
    Restart();
    log.Clear();
    Load();
    ASSERT_TRUE(log.Has(Engine::LogType::Log, "complete loading!"));
    EXPECT_FALSE(Root()->FirstLaunch());
    EXPECT_EQ(ReadBack(UserFile(), "SELECT * FROM user_data"), before);
    EXPECT_EQ(Count("user_stats"), "1");
    EXPECT_EQ(Count("user_first_open"), "30");
    EXPECT_FLOAT_EQ(Engine::Preferences::Shared().GetFloat("music_volume", 0), 0.25f);
}

TEST_F(UserServiceStartupTest, StartAfterAnUpdateAddsOnlyTheMissingRows) {
    StartGame();
    Load();
    Engine::Application::Quit();
    // One row is removed and another is marked. The count of 30 then shows that the missing row
    // came back, and opened still being 1 shows that existing rows were not made anew.
    WriteDatabase(UserFile(), "DELETE FROM user_first_open WHERE stats_type = 'firstopen_tool'; "
                              "UPDATE user_first_open SET opened = 1 WHERE stats_type = 'firstopen_shop'");
    Restart();
    log.Clear();
    Load();
    ASSERT_TRUE(log.Has(Engine::LogType::Log, "complete loading!"));
    EXPECT_EQ(Count("user_first_open"), "30");
    EXPECT_EQ(ReadBack(UserFile(), "SELECT opened FROM user_first_open WHERE stats_type = 'firstopen_shop'")[0][0], "1");
    EXPECT_EQ(ReadBack(UserFile(), "SELECT COUNT(*) FROM user_first_open WHERE stats_type = 'firstopen_tool'")[0][0],
              "1");
}

TEST_F(UserServiceStartupTest, GuestsAppearFromTheLowestLevelOfAGuestEvent) {
    StartGame();
    Load();
    // The expected level is read from the game data instead of being written here, so the test
    // follows changes in that data.
    const std::string lowest = ReadBack(data.Path() / "app.gamedata",
                                        "SELECT MIN(start_diner_level) FROM trigger_event WHERE trigger_event_type = 'Npc'")[0][0];
    EXPECT_EQ(std::to_string(Tavlek::SC::Resolve<ZUV::Services::UserService>()->NpcAppearDinerLevel()), lowest);
}

TEST_F(UserServiceStartupTest, PreloadReadsOneCachePerFrameInNameOrder) {
    StartGame();
    const auto service = Tavlek::SC::Resolve<ZUV::Services::UserService>();
    EXPECT_EQ(service->PreloadPropertyList().size(), 80u);
    Load();
    ASSERT_TRUE(log.Has(Engine::LogType::Log, "complete loading!"));

    std::vector<float> progress;
    auto routine = service->PreloadAsync([&](float value) { progress.push_back(value); });
    // The routine is moved into the root, which advances it while Frame is called. Its callback
    // writes to the local progress vector, so the loop below has to run it to its end before the
    // test returns.
    const auto handle = Root()->StartRoutine(std::move(routine));
    int frames = 0;
    while (handle.IsRunning() && frames < 200) {
        Frame();
        ++frames;
    }
    // There is one report more than there are caches. The report at index i is i / 80: index 1
    // gives 0.0125, index 79 gives 0.9875 and index 80 gives 1.
    ASSERT_EQ(progress.size(), 81u);
    EXPECT_FLOAT_EQ(progress[1], 1.0f / 80);
    EXPECT_FLOAT_EQ(progress[79], 79.0f / 80);
    EXPECT_FLOAT_EQ(progress[80], 1.0f);
    // As many frames as reports, so reading several caches in a single frame would make this
    // number smaller and fail.
    EXPECT_EQ(frames, 81);
}

TEST_F(UserServiceStartupTest, EveryStoredDateTimeFormLoadsThePlayer) {
    StartGame();
    Load();
    const std::int64_t instant = Engine::WallClock::FromUtc({2026, 12, 27, 21, 34, 16});
    // The expected text is worked out in the time zone of the machine that runs the test, so the
    // test holds in any zone.
    const std::string local = FormatDateTime(Tavlek::Data::FromCivil(*Engine::WallClock::ToLocal(instant)));
    struct Case {
        std::string stored;
        std::optional<std::string> read;  // nothing: unreadable
    };
    // Forms that name an instant come back as local time: 22:34:16+01:00 is the same moment as
    // 21:34:16Z, and so is the bare number. The form with slashes names no zone and keeps its
    // clock time. Month 13 and hour 25 cannot be read.
    const Case cases[] = {
        {"''", std::nullopt},
        {"'2026-12-27T21:34:16Z'", local},
        {"'2026/12/27 21:34:16'", "2026-12-27 21:34:16"},
        {"'2026-12-27T22:34:16+01:00'", local},
        {std::to_string(instant), local},
        {"'2026-13-45 25:61:61'", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Engine::Application::Quit();
        // The stored text goes into the statement as an SQL literal, which is why the text cases
        // carry their own quotes and the number has none.
        WriteDatabase(UserFile(), "UPDATE user_data SET sign_out_time = " + c.stored + ", launch_time = " + c.stored);
        Restart();
        log.Clear();
        Load();
        ASSERT_TRUE(log.Has(Engine::LogType::Log, "complete loading!"));
        const auto& player = *Tavlek::SC::Resolve<ZUV::Services::UserService>()->UserData();
        // An unreadable time does not stop the start; it reads as the first day of year 1.
        EXPECT_EQ(FormatDateTime(player.SignOutTime()), c.read.value_or("0001-01-01 00:00:00"));
        EXPECT_EQ(FormatDateTime(player.LaunchTime()), c.read.value_or("0001-01-01 00:00:00"));
        for (const char* column : {"sign_out_time", "launch_time"}) {
            // The warning quotes the value without its SQL quotes, so substr drops the first and
            // last character: '2026-13-45 25:61:61' is looked for as 2026-13-45 25:61:61. Each of
            // the two columns has to warn once for itself.
            EXPECT_EQ(log.Count(Engine::LogType::Warning,
                                std::string("table user_data, row 1, column ") + column + ": \"" +
                                    c.stored.substr(1, c.stored.size() - 2) + "\" cannot be read"),
                      c.read ? 0u : 1u)
                << column;
        }
    }
}

TEST_F(UserServiceStartupTest, RepeatedKeyInAPlayerTableKeepsTheFirstRowAndStartsAnyway) {
    StartGame();
    Load();
    struct Case {
        const char* table;
        const char* idColumn;
        const char* keyColumn;
        const char* key;
        // Each table has its own getter and id accessor, so every case brings a function that
        // fetches the id the service holds for the key.
        std::function<int(ZUV::Services::UserService&)> cachedId;
    };
    const Case cases[] = {
        {"user_tutorial", "user_tutorial_id", "tutorial_name", "IntroDialog",
         [](auto& service) { return service.GetUserTutorial("IntroDialog")->UserTutorialId(); }},
        {"user_first_open", "user_first_open_id", "stats_type", "firstopen_shop",
         [](auto& service) { return service.GetUserFirstOpen("firstopen_shop")->UserFirstOpenId(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Shared by the query for the smallest id before the insert and the count after it, so
        // both look at the same key.
        const std::string where = std::string(" FROM ") + c.table + " WHERE " + c.keyColumn + " = '" + c.key + "'";
        const std::string firstId = ReadBack(UserFile(), std::string("SELECT MIN(") + c.idColumn + ")" + where)[0][0];
        Engine::Application::Quit();
        // Only the key column is given, so the new row differs from the first one by its id and
        // defaults.
        WriteDatabase(UserFile(), std::string("INSERT INTO ") + c.table + " (" + c.keyColumn + ") VALUES ('" + c.key + "')");
        Restart();
        log.Clear();
        Load();
        ASSERT_TRUE(log.Has(Engine::LogType::Log, "complete loading!"));
        EXPECT_EQ(std::to_string(c.cachedId(*Tavlek::SC::Resolve<ZUV::Services::UserService>())), firstId);
        EXPECT_EQ(log.Count(Engine::LogType::Warning,
                            std::string("table ") + c.table + ": a second row with the key " + c.key),
                  1u);
        // The second row is passed over in memory but stays in the file.
        EXPECT_EQ(ReadBack(UserFile(), "SELECT COUNT(*)" + where)[0][0], "2");
    }
}

TEST_F(UserServiceStartupTest, FailingSeedingStepLeavesNoHalfSeededDatabase) {
    StartGame();
    Load();
    Engine::Application::Quit();
    // The trigger refuses a single row. In SQLite, RAISE(ABORT) undoes just the failing statement,
    // so rows that earlier statements of the step had inserted would remain unless the step as a
    // whole is rolled back. The count of 0 further down checks that.
    WriteDatabase(UserFile(), "DELETE FROM user_first_open; UPDATE user_data SET inited = 0; "
                              "CREATE TRIGGER refuse BEFORE INSERT ON user_first_open "
                              "WHEN NEW.stats_type = 'firstopen_shop' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Restart();
    log.Clear();
    Load();
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "seeding step InitUserFirstOpen failed"));
    // Load ended here through its other condition, the logged error of the seeding step.
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "complete loading!"));
    // The player is told, never left on the loading screen.
    EXPECT_EQ(failures, std::vector<std::string>{UserFile().string()});
    EXPECT_TRUE(Root()->ViewManager->AlertPanelView->IsShowing());
    EXPECT_EQ(Count("user_first_open"), "0");
    EXPECT_EQ(ReadBack(UserFile(), "SELECT inited FROM user_data")[0][0], "0");

    Engine::Application::Quit();
    WriteDatabase(UserFile(), "DROP TRIGGER refuse");
    Restart();
    log.Clear();
    Load();
    ASSERT_TRUE(log.Has(Engine::LogType::Log, "complete loading!"));
    // The failed start left inited at 0, so the next one still counts as the first launch and
    // seeds all 30 rows.
    EXPECT_TRUE(Root()->FirstLaunch());
    EXPECT_EQ(Count("user_first_open"), "30");
}

// Whole numbers of another program's making: read as the nearest bound and saved so, never wrapped.
TEST_F(UserServiceStartupTest, ValuesBeyond32BitsReadAsTheirBoundWithOneWarningEach) {
    StartGame();
    Load();
    Engine::Application::Quit();
    // The largest and smallest 64-bit integers. Cutting them to their low 32 bits would give -1
    // and 0, which the bounds expected below tell apart from clamping.
    WriteDatabase(UserFile(), "UPDATE user_data SET user_coin = 9223372036854775807, user_gem = -9223372036854775808");
    Restart();
    log.Clear();
    Load();
    const auto service = Tavlek::SC::Resolve<ZUV::Services::UserService>();
    EXPECT_EQ(service->UserData()->UserCoin(), 2147483647);
    EXPECT_EQ(service->UserData()->UserGem(), -2147483648);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "is beyond 32 bits, read as the nearest bound"), 2);
    // Loading alone is not relied on to rewrite the row; this save is what carries the two bounds
    // into the file.
    service->ResetShowShopRefreshed();  // saves the row
    Engine::Application::Quit();
    EXPECT_EQ(ReadBack(UserFile(), "SELECT user_coin || ':' || user_gem FROM user_data")[0][0], "2147483647:-2147483648");
}

// A player's row whose key another schema left empty is found again and saved from then on.
TEST_F(UserServiceStartupTest, APlayerRowWithoutItsKeyTakesItsRowIdAndIsSavedAgain) {
    StartGame();
    Load();
    Engine::Application::Quit();
    // The new user_id is no primary key, so SQLite accepts NULL in it. As the first row of a new
    // table, Ana's row has row id 1.
    WriteDatabase(UserFile(), "DROP TABLE user_data; CREATE TABLE user_data (user_id integer, name varchar, "
                              "gender varchar, user_coin integer); "
                              "INSERT INTO user_data VALUES (NULL, 'Ana', 'Female', 70)");
    Relaunch();
    // Cleared before StartGame, not after it, so that whatever the start itself logs is kept for
    // the warning checked below.
    log.Clear();
    StartGame();
    Load();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "table user_data: 1 rows without a user_id (a foreign schema); 1 take "
                                                  "their row id"));
    const auto service = Tavlek::SC::Resolve<ZUV::Services::UserService>();
    EXPECT_EQ(service->UserData()->Name(), "Ana");
    service->EarnCoin(5);
    Engine::Application::Quit();
    // The key is now the row id 1, and 70 coins plus the 5 earned make 75. The count that follows
    // shows that the old row was updated and no second one inserted.
    EXPECT_EQ(ReadBack(UserFile(), "SELECT user_id || ':' || name || ':' || user_coin FROM user_data")[0][0], "1:Ana:75");
    EXPECT_EQ(Count("user_data"), "1");
}

}  // namespace
