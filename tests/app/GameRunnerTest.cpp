/*
 * Runs the whole game program and checks what a caller sees of it: exit status, output, error
 * lines and the files in the data folder. The fixture calls ZuvApp::Main inside the test process
 * with captured streams; the full disk test starts separate processes instead, since it limits
 * what the game may write. Several tests first let a good run create the player's files, then
 * spoil something, and expect the next run to report it and leave the database as it was. The last
 * fixture uses the same helpers for --check-content.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/GameRunner.h"
#include "platform/DataFolderLock.h"
#include "platform/ScriptDriver.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/FirstPlayScript.h"
#include "tests/support/GameProcess.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WithoutPermissionOverride.h"

namespace {

// Main passes arguments through untouched, while Run adds a script file, the data folder and the
// installed assets. Data() just names a folder; a test that needs it before the first run has to
// create it.
class GameRunnerTest : public ::testing::Test {
protected:
    int Main(const std::vector<std::string>& args) {
        // Both streams are emptied first, so a check after a call sees the text of that call
        // alone.
        out.str("");
        errors.str("");
        return ZuvApp::Main(args, out, errors);
    }
    int Run(const std::string& script, std::vector<std::string> extra = {}) {
        const auto file = dir.Path() / "script.txt";
        std::ofstream(file) << script;
        std::vector<std::string> args{"--headless", "--script", file.string(), "--data-dir", Data().string(),
                                      "--assets-dir", ZUV_ASSETS_DIR};
        // Extra arguments go last. The test with a folder in place of the settings passes a second
        // --assets-dir this way and counts on the later value being used.
        args.insert(args.end(), extra.begin(), extra.end());
        return Main(args);
    }
    std::filesystem::path Data() const { return dir.Path() / "data"; }

    ZUV::Testing::TempDir dir;
    std::ostringstream out;
    std::ostringstream errors;
};

// Status 0 is a run that reached quit, 1 a failed expectation in the script, and 2 a script that
// could not be read, whether it is absent or a folder.
TEST_F(GameRunnerTest, ExitStatusTellsHowTheRunEnded) {
    EXPECT_EQ(Run("wait 0.5\nquit\n"), 0);
    EXPECT_TRUE(std::filesystem::exists(Data() / "zuv.log"));
    EXPECT_EQ(Run("frames 1\nexpect Nowhere active\n"), 1);
    // The failing expect is the second line of the script, hence the 2 after the file name.
    EXPECT_NE(errors.str().find("script.txt:2: no object at Nowhere"), std::string::npos);
    EXPECT_EQ(Main({"--headless", "--script", (dir.Path() / "missing.txt").string(), "--data-dir", Data().string()}),
              2);
    EXPECT_EQ(Main({"--headless", "--script", dir.Path().string(), "--data-dir", Data().string()}), 2);
    EXPECT_EQ(errors.str(), dir.Path().string() + ": the script cannot be read: it is a folder\n");
}

TEST_F(GameRunnerTest, BadArgumentsAreRefusedWithOneLineNamingThem) {
    // The bad sizes and dates lie just outside what the next test accepts: a side of 0 or 4097
    // against 1 to 4096, and the last second before year 1. The count 253402473600 is two days
    // past the start of year 10000 in UTC, so no time zone brings it back into range.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown argument --bogus"},
        {{"--seed"}, "--seed needs a value"},
        {{"--screen", "0x100"}, "bad value for --screen: 0x100"},
        {{"--screen", "wide"}, "bad value for --screen: wide"},
        {{"--screen", "100000x100000"}, "bad value for --screen: 100000x100000"},
        {{"--screen", "1080x4097"}, "bad value for --screen: 1080x4097"},
        {{"--now", "later"}, "bad value for --now: later"},
        // Beyond the year 9999 in every zone, and beyond what microseconds of a 64-bit count hold.
        {{"--now", "253402473600"}, "bad value for --now: 253402473600"},
        {{"--now", "9223372036854775807"}, "bad value for --now: 9223372036854775807"},
        {{"--now", "-9223372036854775808"}, "bad value for --now: -9223372036854775808"},
        {{"--now", "10000-01-01 00:00:00"}, "bad value for --now: 10000-01-01 00:00:00"},
        {{"--now", "0000-12-31T23:59:59"}, "bad value for --now: 0000-12-31T23:59:59"},
        {{"--now", "99999999999-01-01 00:00:00"}, "bad value for --now: 99999999999-01-01 00:00:00"},
    };
    for (const auto& [args, part] : cases) {
        EXPECT_EQ(Main(args), 2) << part;
        const std::string text = errors.str();
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test; what follows the named part is left open.
        EXPECT_EQ(text.rfind("zuv: " + part, 0), 0u) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
}

// A screen may be one pixel along one side while the other has its full 4096, and the dates are
// the first and last second of the years 1 to 9999. Both date forms, with a space and with a T,
// are covered.
TEST_F(GameRunnerTest, TheEdgesOfEachRangeAreAccepted) {
    EXPECT_EQ(Run("quit\n", {"--now", "9999-12-31 23:59:59", "--screen", "4096x1"}), 0) << errors.str();
    EXPECT_EQ(Run("quit\n", {"--now", "0001-01-01T00:00:00", "--screen", "1x4096"}), 0) << errors.str();
}

TEST_F(GameRunnerTest, HelpPrintsTheUsageAndEveryOption) {
    EXPECT_EQ(Main({"--help"}), 0);
    EXPECT_EQ(out.str().rfind("usage: zuv [--headless] [--script FILE]", 0), 0u) << out.str();
    for (const char* option : {"--data-dir DIR", "--screen WxH", "--now T", "--seed N", "--help"})
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    EXPECT_EQ(errors.str(), "");
}

// Keeps three lists in step: the commands the driver knows, the help text and the table in the
// README. A new command fails here until both texts have it.
TEST_F(GameRunnerTest, HelpAndTheReadmeListEveryScriptCommand) {
    EXPECT_EQ(Main({"--help"}), 0);
    std::ifstream in(std::filesystem::path(ZUV_SOURCE_DIR) / "README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Engine::ScriptDriver driver;  // its own commands, beside the pointer and key ones
    std::vector<std::string> commands = Engine::ScriptDriver::CommandNames();
    commands.push_back("screenshot");  // the window's own
    for (const std::string& command : commands) {
        // The line break, indent and trailing space make the whole name match at the start of a
        // help line, so a longer command or a mention in a sentence doesn't count. The README
        // pattern leaves the closing backtick out, which lets arguments follow the name.
        EXPECT_NE(out.str().find("\n  " + command + " "), std::string::npos) << command;
        EXPECT_NE(readme.find("| `" + command), std::string::npos) << command;
    }
}

TEST_F(GameRunnerTest, PlayingOfflineIsNormalAndStaysOffStderr) {
    // Catches what is written to the process's own stderr, which is separate from the errors
    // stream handed to Main.
    ZuvTest::StderrCapture stderrText;
    EXPECT_EQ(Run("wait 5\nquit\n"), 0);
    const std::string text = stderrText.Text();
    EXPECT_EQ(text.find("backend"), std::string::npos) << text;
    // The added line break makes an empty first line show up too: a text of "\nabc" becomes
    // "\n\nabc".
    EXPECT_EQ(("\n" + text).find("\n\n"), std::string::npos) << "no empty line: " << text;
    std::ifstream log(Data() / "zuv.log");
    const std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("No backend address is configured"), std::string::npos) << "the log still tells";
}

TEST_F(GameRunnerTest, AStopSignalEndsAHeadlessRunThroughTheQuitSequence) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Each round starts without a database, because the thread below takes the file's
        // appearance as the sign that this round's game is up.
        std::filesystem::remove_all(Data());
        // Sent once the game has made its data, while the script still has a day to wait.
        std::thread stopper([this, signal] {
            // The signal goes to the test process itself, where its default action would end all
            // the tests. Waiting for the database and 300 ms more gives the game time to start
            // before it arrives.
            while (!std::filesystem::exists(Data() / "user.gamedata"))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            kill(getpid(), signal);
        });
        // Without the quit the day would pass frame by frame; the run ends with the quit sequence.
        EXPECT_EQ(Run("wait 86400\n"), 0) << errors.str();
        stopper.join();
        // SQLite's rollback journal lies beside the database while a write transaction is open;
        // one left here would mean the quit had not finished its write.
        EXPECT_FALSE(std::filesystem::exists(Data() / "user.gamedata-journal")) << "committed and closed";
    }
}

TEST_F(GameRunnerTest, ASecondGameOnTheSameDataFolderIsRefusedWithOneLineNamingIt) {
    ASSERT_EQ(Run("quit\n"), 0);
    const std::string before = ZUV::Testing::ReadBytes(Data() / "user.gamedata");
    {
        // The lock is taken by the test process, the same one that Run uses, so a second holder
        // must be turned away even within one process. The end of the block releases it for the
        // last run.
        const Engine::DataFolderLock running(Data());  // the first game, still playing
        ASSERT_TRUE(running.Held());
        EXPECT_EQ(Run("wait 1\nquit\n"), 1);
        EXPECT_EQ(errors.str(), "zuv: the data folder " + Data().string() + " is in use by another running game\n");
        EXPECT_EQ(ZUV::Testing::ReadBytes(Data() / "user.gamedata"), before);
    }
    EXPECT_EQ(Run("quit\n"), 0) << "the folder is free once the first game ends";
}

TEST_F(GameRunnerTest, ADataFolderThatCannotBeHeldIsRefusedWithOneLineSayingWhatFailed) {
    ASSERT_EQ(Run("quit\n"), 0);
    const std::filesystem::path lock = Data() / Engine::DataFolderLock::kFileName;
    const std::string before = ZUV::Testing::ReadBytes(Data() / "user.gamedata");
    const struct {
        const char* name;
        // Runs inside the loop and not while the table is built, since each case needs the lock's
        // path cleared first.
        std::function<void()> spoil;
        std::string line;
    } kCases[] = {
        {"a folder where the lock belongs", [&] { std::filesystem::create_directory(lock); },
         "zuv: the data folder's lock " + lock.string() + " is not a file\n"},
        {"a pipe where the lock belongs", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); },
         "zuv: the data folder's lock " + lock.string() + " is not a file\n"},
        {"a folder without write permission",
         [&] { std::filesystem::permissions(Data(), std::filesystem::perms::owner_write |
                                                         std::filesystem::perms::group_write |
                                                         std::filesystem::perms::others_write,
                                            std::filesystem::perm_options::remove); },
         "zuv: the data folder " + Data().string() + " cannot be written (Permission denied)\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears the lock left by the good run or by the case before; remove_all is needed because
        // that may be a folder.
        std::filesystem::remove_all(lock);
        c.spoil();
        {
            // A process with root's rights can write to a folder whatever its mode says, so the
            // case without write permission depends on this guard. It spans the run alone.
            const ZuvTest::WithoutPermissionOverride asAPlayer;
            EXPECT_EQ(Run("wait 1\nquit\n"), 1);
        }
        EXPECT_EQ(errors.str(), c.line);
        // Gives the owner back the right to write, without which the lock could not be removed
        // from the folder afterwards.
        std::filesystem::permissions(Data(), std::filesystem::perms::owner_all);
        EXPECT_EQ(ZUV::Testing::ReadBytes(Data() / "user.gamedata"), before);
    }
    std::filesystem::remove_all(lock);
    EXPECT_EQ(Run("quit\n"), 0) << errors.str();
}

// A program driving the game through a pipe may stop it while it waits for the next line.
TEST_F(GameRunnerTest, AStopSignalEndsAScriptFromStandardInputWhileItWaitsForALine) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove_all(Data());
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // Keeps the real standard input so that it can be put back after the round. The pipe's
        // read end then takes its place, and its first descriptor can be closed because the
        // duplicate holds it open.
        const int standardInput = dup(STDIN_FILENO);
        dup2(ends[0], STDIN_FILENO);
        close(ends[0]);
        std::atomic<bool> ended = false, unblocked = false;
        // The pipe's write end stays open and silent, so Main finds neither a line nor the end of
        // its input. After the signal the thread looks up to 600 times, 50 ms apart, which gives
        // the run 30 seconds to end before the rescue line is written.
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            kill(getpid(), signal);
            // Should the signal be lost, a last line ends the run, and the test fails instead of hanging.
            for (int i = 0; i < 600 && !ended; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!ended) unblocked = write(ends[1], "quit\n", 5) == 5;
        });
        const int status = Main({"--headless", "--script", "-", "--data-dir", Data().string(), "--assets-dir",
                                 ZUV_ASSETS_DIR});
        // Tells the thread to stop waiting. It is joined before the write end is closed, because
        // it may still be about to write there.
        ended = true;
        stopper.join();
        close(ends[1]);
        dup2(standardInput, STDIN_FILENO);
        close(standardInput);
        EXPECT_EQ(status, 0) << errors.str();
        // True would mean that the run ended through the written quit and not through the signal,
        // even though the status is 0 in both cases.
        EXPECT_FALSE(unblocked) << "the signal waited for the next line";
        EXPECT_EQ(errors.str(), "");
    }
}

TEST_F(GameRunnerTest, TheTemporaryFilesOfWritesCutByAKillGoAtTheNextStart) {
    ASSERT_EQ(Run("quit\n"), 0);
    // Each name is a dot, a file the game writes and six random characters. The half-written JSON
    // stands for a write that was cut short.
    const char* leftovers[] = {".notifications.json.Ab12Cd", ".game_service.json.x9Y8z7", ".device_id.QwErTy"};
    for (const char* name : leftovers) ZUV::Testing::WriteBytes(Data() / name, "{\"scheduled\": [");
    // Has the same shape but a base name the game doesn't write, so the clean-up must go by known
    // names and not remove every hidden file with such an ending.
    ZUV::Testing::WriteBytes(Data() / ".notes.json.Ab12Cd", "someone else's");
    ASSERT_EQ(Run("quit\n"), 0) << errors.str();
    for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(Data() / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(Data() / ".notes.json.Ab12Cd"));
}

// Files of the player's and the installed folder that are not files at all still start the game.
TEST_F(GameRunnerTest, ASettingsOrPreferencesFileThatIsNoFileStartsTheGameWithOneWarning) {
    // The installed files, but a folder in place of the settings.
    const std::filesystem::path assets = dir.Path() / "assets";
    // Makes the assets folder and, inside it, a folder called settings.json in one step; the loop
    // then links the other installed files beside it.
    std::filesystem::create_directories(assets / "settings.json");
    for (const auto& entry : std::filesystem::directory_iterator(ZUV_ASSETS_DIR))
        if (entry.path().filename() != "settings.json")
            std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
    // A plain open for reading blocks on a pipe that has no writer, and /dev/zero has no end, so a
    // start that simply read the preferences would hang in these cases.
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::vector<std::string> extra;
        std::string file;
    } kCases[] = {
        {"the settings are a folder", [] {}, {"--assets-dir", assets.string()}, (assets / "settings.json").string()},
        {"the preferences are a pipe", [&] { ASSERT_EQ(mkfifo((Data() / "prefs.json").c_str(), 0644), 0); }, {},
         (Data() / "prefs.json").string()},
        {"the preferences are endless", [&] { std::filesystem::create_symlink("/dev/zero", Data() / "prefs.json"); },
         {}, (Data() / "prefs.json").string()},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Removes the link to /dev/zero and not the device, as remove_all doesn't follow symbolic
        // links. The folder is made again at once because the pipe and the link need a parent
        // before the game runs.
        std::filesystem::remove_all(Data());
        std::filesystem::create_directories(Data());
        c.spoil();
        ZuvTest::StderrCapture stderrText;
        EXPECT_EQ(Run("wait 2\nquit\n", c.extra), 0) << errors.str();
        const std::string text = stderrText.Text();
        std::istringstream lines(text);
        int naming = 0;
        // Adds one for a line that contains the path, however often it does. Other lines on stderr
        // are allowed, but exactly one may name the spoiled file.
        for (std::string line; std::getline(lines, line);) naming += line.find(c.file) != std::string::npos;
        EXPECT_EQ(naming, 1) << text;
    }
}

// A user database damaged past its first page stops the start-up with the database alert.
TEST_F(GameRunnerTest, APageDamagedDeepInThePlayersFileStopsTheStartWithOneLineAndExitsWithOne) {
    ASSERT_EQ(Run("wait 10\nquit\n"), 0);
    const std::string played = ZUV::Testing::ReadBytes(Data() / "user.gamedata");
    constexpr std::size_t kPage = 4096;
    const std::size_t pages = played.size() / kPage;
    // With at least five pages, pages / 2 is 2 or more, so the first page, which holds SQLite's
    // file header, stays whole in every round.
    ASSERT_GT(pages, 4u);
    // Pages count from 1. For a file of 10 pages the rounds blank pages 2, 5 and 10, and page 2
    // covers bytes 4096 to 8191. Each round starts again from the undamaged bytes.
    for (const std::size_t page : {std::size_t{2}, pages / 2, pages}) {
        SCOPED_TRACE(page);
        std::string damaged = played;
        std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>((page - 1) * kPage), kPage, '\0');
        ZUV::Testing::WriteBytes(Data() / "user.gamedata", damaged);
        ZuvTest::StderrCapture stderrText;
        EXPECT_EQ(Run("wait 10\nquit\n"), 1);
        const std::string text = stderrText.Text();
        EXPECT_NE(text.find((Data() / "user.gamedata").string()), std::string::npos) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line, the damage on it too: " << text;
        EXPECT_EQ(ZUV::Testing::ReadBytes(Data() / "user.gamedata"), damaged) << "the file is left as it is";
    }
}

// Here the file is no database from its first byte on, unlike the damaged one above. No run has
// come before, so the test makes the data folder itself.
TEST_F(GameRunnerTest, AHeadlessRunOnADatabaseThatCannotBeOpenedPrintsOneLineAndExitsWithOne) {
    std::filesystem::create_directories(Data());
    const std::string garbage = "not a database, but the player's only copy";
    ZUV::Testing::WriteBytes(Data() / "user.gamedata", garbage);
    ZuvTest::StderrCapture stderrText;
    EXPECT_EQ(Run("wait 10\nquit\n"), 1);
    const std::string text = stderrText.Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find((Data() / "user.gamedata").string()), std::string::npos) << text;
    EXPECT_EQ(ZUV::Testing::ReadBytes(Data() / "user.gamedata"), garbage);
}

// A disk that fills up while the game runs: the quit cannot write the session, says so once and
// exits with 1; the file keeps the last session that was written.
TEST_F(GameRunnerTest, AQuitOnAFullDiskIsReportedOnceAndExitsWithOne) {
    // Hides the fixture's stream of the same name, because Finish hands back the text of a
    // separate process as a string.
    std::string errors;
    {
        ZuvTest::GameProcess first({"--headless", "--data-dir", Data().string(), "--seed", "7"});
        ASSERT_TRUE(first.Send(ZuvTest::FirstPlayScript::Parts("create", "enter") + "quit\n"));
        ASSERT_EQ(first.Finish(errors), 0) << errors;
    }
    const std::string played = ZUV::Testing::ReadBytes(Data() / "user.gamedata");
    // As on a full disk, a write fails instead of ending the game.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    ZuvTest::GameProcess game({"--headless", "--data-dir", Data().string(), "--seed", "7"});
    signal(SIGXFSZ, handler);
    ASSERT_TRUE(game.Send("wait 5\ndump UpdateManager\n"));
    // Waits for the answer to the dump, which shows that the game has come through its start,
    // before the limit is set. Setting it earlier would make the start fail and not the quit.
    ASSERT_TRUE(game.ReadUntil("UpdateManager"));
    // A limit of zero bytes makes writes to regular files fail but doesn't apply to pipes, so
    // commands and the error line still get through.
    const rlimit full{0, 0};
    ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, &full, nullptr), 0);
    ASSERT_TRUE(game.Send("wait 30\nquit\n"));
    errors.clear();
    EXPECT_EQ(game.Finish(errors), 1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(ZUV::Testing::ReadBytes(Data() / "user.gamedata"), played);
}

}  // namespace

// Check runs the content check on a given database: 0 means no findings, 1 means findings on
// stdout, and 2 means that the database could not be read.
class CheckContentTest : public GameRunnerTest {
protected:
    int Check(const std::filesystem::path& content) {
        return Main({"--check-content", "--content", content.string(), "--assets-dir", ZUV_ASSETS_DIR, "--data-dir",
                     Data().string()});
    }
    // Tests alter this copy and leave the installed database alone. copy_file throws if the target
    // exists, so a test that loops has to remove the old copy first.
    std::filesystem::path Copy() const {
        const auto copy = dir.Path() / "copy.gamedata";
        std::filesystem::copy_file(std::filesystem::path(ZUV_ASSETS_DIR) / "app.gamedata", copy);
        return copy;
    }
};

TEST_F(CheckContentTest, FindingsAreLinesOnStdoutAndTheStatusSaysWhetherThereWereAny) {
    EXPECT_EQ(Main({"--check-content", "--assets-dir", ZUV_ASSETS_DIR, "--data-dir", Data().string()}), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(std::filesystem::exists(Data() / "translation_error.txt"));

    const auto content = Copy();
    ZUV::Testing::WriteDatabase(content, "UPDATE recipe SET show_hint_time = 0 WHERE recipe_id = 3;"
                                         "UPDATE recipe_text SET text_fr = NULL WHERE recipe_id = 2;");
    // Taken after the test's own change, so a later time could come from the check alone.
    const auto before = std::filesystem::last_write_time(content);
    EXPECT_EQ(Check(content), 1);
    EXPECT_EQ(out.str(), "RecipeText Steak Sandwich TextFR empty\nrecipe 3 ShowHintTime empty\n");
    EXPECT_EQ(std::filesystem::last_write_time(content), before);
}

TEST_F(CheckContentTest, AMissingOrDamagedDatabaseIsNamedInOneLineAndNothingIsWritten) {
    const auto plain = dir.Path() / "plain.db";
    ZUV::Testing::WriteDatabase(plain, "CREATE TABLE other (id integer);");
    const auto damaged = dir.Path() / "damaged.gamedata";
    ZUV::Testing::WriteBytes(damaged, std::string(8192, 'x'));
    // Four ways to be unreadable: no file, bytes that are no database, a proper database without
    // the expected tables, and a folder. Just the start of the message is compared, as the reason
    // after it may differ.
    for (const auto& content : {dir.Path() / "missing.gamedata", damaged, plain, dir.Path()}) {
        EXPECT_EQ(Check(content), 2) << content;
        const std::string line = errors.str();
        EXPECT_EQ(line.rfind("zuv: " + content.string() + ": the configuration database cannot be read: ", 0), 0u)
            << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        // The earlier test shows that a completed check leaves a file in the data folder; a
        // refused one must not even create the folder.
        EXPECT_FALSE(std::filesystem::exists(Data())) << content;
    }
}

TEST_F(CheckContentTest, ATableOrColumnTheChecksReadIsNamedInOneLineAndNothingIsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"DROP TABLE recipe_rating;", "no table recipe_rating"},
        {"DROP TABLE shop_match_reward;", "no table shop_match_reward"},
        {"ALTER TABLE recipe DROP COLUMN show_hint_time;", "no column recipe.show_hint_time"},
        {"ALTER TABLE tool DROP COLUMN unlock_diner_level;", "no column tool.unlock_diner_level"},
    };
    for (const auto& [change, why] : cases) {
        std::filesystem::remove(dir.Path() / "copy.gamedata");
        const auto content = Copy();
        ZUV::Testing::WriteDatabase(content, change);
        EXPECT_EQ(Check(content), 2) << change;
        // The whole line is compared here, so the reason has to name the exact table, or the table
        // and column joined by a dot.
        EXPECT_EQ(errors.str(), "zuv: " + content.string() + ": the configuration database cannot be read: " + why + "\n");
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(std::filesystem::exists(Data())) << change;
    }
}

// An absent tool type is neither empty nor the type of any tool.
TEST_F(CheckContentTest, AnAbsentToolTypeCountsAsSetAndMatchesNothing) {
    const std::string region = "EventQuestId 3 Slot 2 ";
    // NULL gives no "no ToolType" line, yet the three regions find no recipe and the chef
    // challenge row reports a wrong tool level. The empty string gives two lines for each of the
    // three regions, six in all, and none for the chef challenge row.
    const std::pair<const char*, std::string> cases[] = {
        {"NULL", region + "French EventRegionDish no recipe found\n" + region +
                     "German EventRegionDish no recipe found\n" + region +
                     "British EventRegionDish no recipe found\n"
                     "ChefChallengeRecipe DinerLevel 2 slot 5 wrong tool level\n"},
        {"''", region + "French EventRegionDish no ToolType\n" + region + "French EventRegionDish no recipe found\n" +
                   region + "German EventRegionDish no ToolType\n" + region +
                   "German EventRegionDish no recipe found\n" + region + "British EventRegionDish no ToolType\n" +
                   region + "British EventRegionDish no recipe found\n"},
    };
    for (const auto& [value, findings] : cases) {
        std::filesystem::remove(dir.Path() / "copy.gamedata");
        const auto content = Copy();
        ZUV::Testing::WriteDatabase(
            content, std::string("UPDATE chef_challenge_recipe SET tool_type = ") + value +
                         " WHERE chef_challenge_recipe_id = 5; UPDATE event_challenge_recipe SET tool_type = " + value +
                         " WHERE event_challenge_recipe_id = 4;");
        EXPECT_EQ(Check(content), 1) << value;
        // Compares the complete output, so the order of the findings matters and an extra line
        // fails the test as well.
        EXPECT_EQ(out.str(), findings) << value;
    }
}
