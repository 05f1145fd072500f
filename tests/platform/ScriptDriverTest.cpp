/*
 * Runs short command scripts against a real engine scene and checks the exit status, the exact
 * error text and the engine state they leave. The fixture builds the scene in its constructor, and
 * Run feeds a script to a driver kept for the whole test, so the frame count carries over between
 * two runs in one test. Status 0 means the script passed or quit, 1 that a line failed, 2 that the
 * script could not be read wholly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"
#include "platform/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/NamedCase.h"

namespace {

using Engine::ScriptDriver;
using ZuvTest::PrintTo;

class ScriptDriverTest : public ZuvTest::EngineFixture {
protected:
    // LoadNow asks for the scene by the name given to Register, so the order of the two calls
    // matters. Hidden is switched off to give the scripts one inactive object to look at.
    ScriptDriverTest() {
        Engine::SceneManager::Register("MainScene", [] {
            Engine::GameObject* hud = Engine::GameObject::Create("HUD");
            Engine::GameObject::Create("Hidden", hud)->SetActive(false);
        });
        Engine::SceneManager::LoadNow("MainScene");
    }

    // Empties the stream first, so a test sees just what its latest run wrote. The label s.txt
    // opens every error message; the script text itself comes from the argument.
    int Run(const std::string& script) {
        errors.str("");
        return driver.RunText(script, "s.txt", errors);
    }

    ScriptDriver driver;
    std::ostringstream errors;
};

// The name becomes part of the gtest test name, so it has to be unique and made of letters, digits
// or underscores. The error is compared whole, with its closing newline, and is empty for a script
// that passes.
struct ScriptCase {
    const char* name;
    const char* script;
    int status;
    const char* error;
};

class ScriptOutcomeTest : public ScriptDriverTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptOutcomeTest, StatusAndOneLineNamingTheScriptLine) {
    const ScriptCase& c = GetParam();
    EXPECT_EQ(Run(c.script), c.status);
    EXPECT_EQ(errors.str(), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ScriptOutcomeTest,
    ::testing::Values(
        ScriptCase{"Passing", "# comment\n\nframes 2\nexpect HUD active  # trailing\nexpect MainScene/HUD/Hidden inactive\n",
                   0, ""},
        ScriptCase{"UnknownCommand", "frames 1\nfly away\n", 1, "s.txt:2: unknown command: fly\n"},
        ScriptCase{"FailedExpectation", "expect HUD/Hidden active\n", 1, "s.txt:1: HUD/Hidden is inactive\n"},
        ScriptCase{"MissingObject", "frames 1\n\nexpect HUD/Nope active\n", 1, "s.txt:3: no object at HUD/Nope\n"},
        ScriptCase{"BadNumber", "wait soon\n", 1, "s.txt:1: not a number of seconds from 0 to 86400: soon\n"},
        ScriptCase{"WaitOfYears", "frames 1\nwait 1e12\n", 1, "s.txt:2: not a number of seconds from 0 to 86400: 1e12\n"},
        ScriptCase{"WaitOfInfinity", "wait inf\n", 1, "s.txt:1: not a number of seconds from 0 to 86400: inf\n"},
        ScriptCase{"WaitOfNaN", "wait nan\n", 1, "s.txt:1: not a number of seconds from 0 to 86400: nan\n"},
        ScriptCase{"WaitBeyondDoubles", "wait 1e300\n", 1, "s.txt:1: not a number of seconds from 0 to 86400: 1e300\n"},
        ScriptCase{"FramesOfYears", "frames 999999999\n", 1,
                   "s.txt:1: not a frame count from 0 to 4320000: 999999999\n"},
        ScriptCase{"FramesNotWhole", "frames 1.5\n", 1, "s.txt:1: not a frame count from 0 to 4320000: 1.5\n"},
        ScriptCase{"FramesBeyondDoubles", "frames 1e300\n", 1, "s.txt:1: not a frame count from 0 to 4320000: 1e300\n"},
        ScriptCase{"SeedNotANumber", "seed -1\n", 1, "s.txt:1: not a seed from 0 to 18446744073709551615: -1\n"},
        ScriptCase{"SeedBeyondItsRange", "seed 18446744073709551616\n", 1,
                   "s.txt:1: not a seed from 0 to 18446744073709551615: 18446744073709551616\n"},
        ScriptCase{"StopsAtQuit", "quit\nfly away\n", 0, ""},
        // Control bytes would reach the terminal raw, or split the line.
        ScriptCase{"EscapeSequence", "\x1b[2Jclear\n", 1, "s.txt:1: unknown command: \\x1b[2Jclear\n"},
        ScriptCase{"ControlBytesInAPath", "expect \"a\rb\x7f\" active\n", 1,
                   "s.txt:1: no object at a\\x0db\\x7f\n"}),
    ::testing::PrintToStringParamName());

TEST_F(ScriptDriverTest, AHugeFailingLineIsEchoedCutWithoutSplittingACharacter) {
    // The text before the accented letter is 17 + 8 + 174 = 199 bytes, so that two-byte letter
    // takes bytes 200 and 201. A cut at 200 bytes would split it, and the expected echo therefore
    // ends after 199. The count in brackets is the uncut message, 1201 bytes.
    const std::string command = std::string(174, 'x') + "\xC3\xA9" + std::string(1000, 'y');
    EXPECT_EQ(Run("unknown-" + command + "\n"), 1);
    const std::string line = errors.str();
    EXPECT_EQ(line, "s.txt:1: unknown command: unknown-" + std::string(174, 'x') + "... (" +
                        std::to_string(std::string("unknown command: unknown-").size() + command.size()) + " bytes)\n");
}

TEST_F(ScriptDriverTest, ANulInAFailingLineIsEscapedToo) {
    // The length is passed because a string built from the bare literal would end at the NUL,
    // leaving just fly.
    EXPECT_EQ(Run(std::string("fly\0away\n", 9)), 1);
    EXPECT_EQ(errors.str(), "s.txt:1: unknown command: fly\\x00away\n");
}

TEST_F(ScriptDriverTest, AScriptThatCannotBeReadWhollyExitsWithTwo) {
    const ZUV::Testing::TempDir dir;
    std::ofstream(dir / "long.txt") << std::string(1024 * 1024 + 1, '#');
    // /dev/zero has no end, so that case returns only if reading stops at the limit by itself.
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/zuv-script.txt", "the script cannot be read"},
        {dir.Path().string(), "the script cannot be read: it is a folder"},
        {"/dev/zero", "the script is longer than 1 MiB"},
        {(dir / "long.txt").string(), "the script is longer than 1 MiB"},
    };
    for (const auto& [path, why] : cases) {
        errors.str("");
        EXPECT_EQ(driver.RunFile(path, errors), 2) << path;
        EXPECT_EQ(errors.str(), path + ": " + why + "\n");
    }
    // Exactly 1 MiB with its newline, the largest script accepted. It is one long comment, so it
    // runs to status 0.
    std::ofstream(dir / "edge.txt") << std::string(1024 * 1024 - 1, '#') << '\n';
    EXPECT_EQ(driver.RunFile((dir / "edge.txt").string(), errors), 0);
}

TEST_F(ScriptDriverTest, WaitRunsFramesOfAFiftiethAndOnlyTheClocksWhilePaused) {
    ASSERT_EQ(Run("wait 0.5\n"), 0);
    EXPECT_EQ(Engine::Time::frameCount, 25);
    // The 50 paused frames leave frameCount alone, and the one after resume makes it 26. Real time
    // counts them all: 0.5 + 1 + 0.02 = 1.52.
    ASSERT_EQ(Run("pause\nwait 1\nresume\nframes 1\n"), 0);
    EXPECT_EQ(Engine::Time::frameCount, 26);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup, 1.52, 1e-9);
}

TEST_F(ScriptDriverTest, SeedRestartsTheRandomStreamAsTheCommandLineStartsIt) {
    ASSERT_EQ(Run("seed 7\n"), 0);
    const std::vector<std::uint8_t> drawn = Engine::Random::Bytes(8);
    ASSERT_EQ(Run("seed 7\n"), 0);
    EXPECT_EQ(Engine::Random::Bytes(8), drawn);
    // A separate source with the same seed has to begin with the same byte, which ties the seed
    // command to SeededRandomSource and not merely to itself.
    Engine::SeededRandomSource fromTheCommandLine(7);
    EXPECT_EQ(drawn.front(), fromTheCommandLine.NextByte());
    // The random source is reached through static calls, so the seeded one is put back before the
    // test ends.
    Engine::Random::ResetSource();
}

TEST_F(ScriptDriverTest, TokenizerKeepsQuotedTextWhole) {
    // In the raw literal the backslashes reach the tokenizer as they stand. It drops the outer
    // quotes, unescapes the inner ones, and takes # as a comment only outside quotes.
    EXPECT_EQ(ScriptDriver::Tokenize(R"(type Panel/Name "Chef \"Ana\" # one" # note)"),
              (std::vector<std::string>{"type", "Panel/Name", "Chef \"Ana\" # one"}));
}

TEST_F(ScriptDriverTest, DumpShowsTheTreeWithActiveFlags) {
    std::ostringstream out;
    ScriptDriver::Dump(out, ScriptDriver::Resolve("MainScene/HUD"));
    EXPECT_EQ(out.str(), "HUD [active]\n  Hidden [inactive]\n");
}

}  // namespace
