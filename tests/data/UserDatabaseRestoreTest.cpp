/*
 * Checks that restoring a save swaps the user database as a whole or leaves it alone. The helpers
 * build databases as byte vectors, using a short-lived file in the test's folder, and the fixture
 * puts one of them in place as the current save. The tests then pass other bytes to Inspect and
 * Restore and compare the file, the log and the folder's contents with what they expect. The last
 * test kills a restoring child process again and again to reach the moments between two writes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "data/ProjectSQLiteDatabaseService.h"
#include "data/UserDatabaseRestore.h"
#include "data/sqlite/Database.h"
#include "platform/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Tavlek::Data::UserDatabaseRestore;

// A file that is missing or cannot be read gives an empty vector, so a comparison with a real save
// fails in the test instead of throwing.
Bytes ReadFile(const fs::path& file) { return Engine::Files::ReadAllBytes(file).value_or(Bytes{}); }

// A database of `tables` (SQL), with `rows` rows of `marker` text in a table of its own; `edit`
// then damages it.
Bytes MakeDatabase(const fs::path& folder, const std::vector<std::string>& tables, const std::string& marker,
                   int rows = 1, const std::string& edit = {}) {
    // `marker` goes unescaped into this file name and into a quoted SQL literal, so it must hold
    // neither path separators nor quotes.
    const fs::path file = folder / ("made-" + marker);
    {
        // The inner scope closes the database before its bytes are read below.
        Tavlek::Data::Sqlite::Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // One transaction for everything spares a commit for each row, which counts at 400 rows.
        database.Execute("BEGIN");
        for (const std::string& table : tables) database.Execute(table);
        database.Execute("CREATE TABLE notes (note TEXT)");
        for (int row = 0; row < rows; ++row)
            database.Execute("INSERT INTO notes VALUES ('" + marker + std::to_string(row) + "')");
        // Runs after all tables and rows exist, so it can drop, alter or delete them, and is
        // committed together with them.
        if (!edit.empty()) database.Execute(edit);
        database.Execute("COMMIT");
    }
    Bytes bytes = ReadFile(file);
    // The tests expect `user.gamedata` to be the folder's only entry, so the working file must not
    // stay.
    fs::remove(file);
    return bytes;
}

// A user database as the game makes it, with one player of 120 coins, 7 gems at diner level 3.
Bytes MakeUserDatabase(const fs::path& folder, const std::string& marker, int rows = 1, const std::string& edit = {}) {
    std::vector<std::string> tables;
    for (const auto* table : Tavlek::Data::ProjectSQLiteDatabaseService::UserTables())
        tables.push_back(table->CreateTableSql());
    // Has to follow the CREATE statements, because MakeDatabase executes the list in order. The
    // columns not named here take their defaults.
    tables.push_back("INSERT INTO user_data (name, user_coin, user_gem, diner_level) VALUES ('Ana', 120, 7, 3)");
    return MakeDatabase(folder, tables, marker, rows, edit);
}

// The iterator promises no order; callers compare with a list of one name, and a longer list would
// need sorting.
std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

class UserDatabaseRestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        old = MakeUserDatabase(folder.Path(), "old");
        ASSERT_TRUE(Engine::Files::WriteAllBytes(userFile, old));
    }

    // Declared before `userFile`, whose initializer uses it.
    ZUV::Testing::TempDir folder;
    fs::path userFile = folder / "user.gamedata";
    Bytes old;
};

TEST_F(UserDatabaseRestoreTest, ASoundSaveReplacesTheOldOne) {
    const Bytes restored = MakeUserDatabase(folder.Path(), "new");
    const auto inspection = UserDatabaseRestore::Inspect(userFile, restored);
    EXPECT_EQ(inspection.problem, std::nullopt);
    // The figures come from the row MakeUserDatabase inserts: 120 coins, 7 gems, level 3.
    EXPECT_EQ(std::tuple(inspection.figures.coin, inspection.figures.gem, inspection.figures.dinerLevel),
              std::tuple(120, 7, 3));
    EXPECT_EQ(ReadFile(userFile), old) << "inspecting writes nothing in place";
    ASSERT_TRUE(UserDatabaseRestore::Restore(userFile, restored));
    EXPECT_EQ(ReadFile(userFile), restored);
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"user.gamedata"});
}

TEST_F(UserDatabaseRestoreTest, ADamagedSaveIsRefusedWithOneLineAndTheOldSaveStaysByteForByte) {
    // 200 rows on top of the user tables spread the file over many pages, so both cutting it in
    // half and overwriting all after byte 4096 destroy real content.
    const Bytes sound = MakeUserDatabase(folder.Path(), "new", 200);
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(7);
    Bytes noise(sound.size());
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    Bytes corrupted = sound;
    // Every page but the first overwritten: the header still reads as a database.
    for (std::size_t i = 4096; i < corrupted.size(); ++i) corrupted[i] = static_cast<std::uint8_t>(random());
    const std::string text = "this is a save? no.";
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"random bytes", noise},
        {"a file that is not SQLite", Bytes(text.begin(), text.end())},
        {"no bytes at all", {}},
        {"a truncated database", Bytes(sound.begin(), sound.begin() + static_cast<long>(sound.size() / 2))},
        {"damaged pages", corrupted},
        {"a database of another program", MakeDatabase(folder.Path(), {"CREATE TABLE recipe (id INTEGER)"}, "foreign")},
        {"a database missing one user table", MakeUserDatabase(folder.Path(), "partial", 1, "DROP TABLE user_tutorial")},
        {"no player row", MakeUserDatabase(folder.Path(), "nobody", 1, "DELETE FROM user_data")},
        {"two player rows", MakeUserDatabase(folder.Path(), "twins", 1, "INSERT INTO user_data (name) VALUES ('Bo')")},
        {"a player table without its coins",
         MakeUserDatabase(folder.Path(), "coinless", 1, "ALTER TABLE user_data DROP COLUMN user_coin")},
        {"a tutorial table without a column",
         MakeUserDatabase(folder.Path(), "stepless", 1, "ALTER TABLE user_tutorial DROP COLUMN recorded")},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_NE(UserDatabaseRestore::Inspect(userFile, testCase.bytes).problem, std::nullopt);
        // Created after Inspect has run, so the count below covers Restore alone.
        ZuvTest::LogCapture log;
        EXPECT_FALSE(UserDatabaseRestore::Restore(userFile, testCase.bytes));
        EXPECT_EQ(ReadFile(userFile), old);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, "restore refused"));
        EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"user.gamedata"});
    }
}

// A child restores two saves in turn until it is killed; after each kill the file is one of
// them, whole, and the next restore clears what the killed one left.
TEST_F(UserDatabaseRestoreTest, AKillAtAnyMomentLeavesTheOldOrTheNewSaveIntact) {
    const Bytes first = MakeUserDatabase(folder.Path(), "first", 400);
    const Bytes second = MakeUserDatabase(folder.Path(), "second", 400);
    // Replaces the save from SetUp, since a kill before the child's first restore finishes would
    // otherwise leave `old`, which matches neither `first` nor `second`.
    ASSERT_TRUE(UserDatabaseRestore::Restore(userFile, first));
    std::mt19937 random(11);
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the parent's assertions
            // or destroy its copy of the fixture, folder included.
            for (;;) {
                UserDatabaseRestore::Restore(userFile, second);
                UserDatabaseRestore::Restore(userFile, first);
            }
        }
        // Waits from 2000 to 31999 microseconds; a draw of 45000, for example, gives 2000 + 15000
        // = 17000. The spread makes the kills land at different points of a restore.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        ::kill(child, SIGKILL);
        // Waiting for the child both reaps it and makes sure it has ended before the file is read.
        int status = 0;
        ::waitpid(child, &status, 0);
        const Bytes now = ReadFile(userFile);
        ASSERT_TRUE(now == first || now == second) << "after kill " << kill;
        EXPECT_EQ(UserDatabaseRestore::Problem(userFile), std::nullopt) << "after kill " << kill;
    }
    ASSERT_TRUE(UserDatabaseRestore::Restore(userFile, second));
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"user.gamedata"});
}

}  // namespace
