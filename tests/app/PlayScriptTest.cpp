/*
 * Runs a copy of the play script in a throwaway tree and judges it by exit code, stdout and
 * stderr. The constructor lays out the tree with stub helpers and a fake cmake; Play starts the
 * script through a shell with that tree's bin first on PATH, then leaves the two texts for the
 * assertions. Each Play overwrites both texts, while the tree, with any game already built, lasts
 * for the whole test.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/platform/UtilityTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// scripts/play in a tree of its own, where the setup does nothing and `cmake` on the path stands
// in for the build (FAKE_BUILD picks what it does); the game it builds only says that it ran.
class PlayScriptTest : public ::testing::Test {
protected:
    PlayScriptTest() {
        fs::create_directories(tree / "scripts");
        fs::create_directories(tree / "bin");
        fs::copy_file(fs::path(ZUV_SOURCE_DIR) / "scripts/play", tree / "scripts/play");
        Script("scripts/setup", "exit 0");
        Script("scripts/jobs", "echo 1");
        // A value that matches no case, such as fresh, falls through to the full build, which
        // writes the game under the second argument. Only that path creates the game.
        Script("bin/cmake", R"(echo "[0/2] Re-checking globbed directories..."
case "$FAKE_BUILD" in
  current) echo "ninja: no work to do."; exit 0 ;;
  broken) echo "[1/2] Building CXX object app/main.cpp.o"; echo "main.cpp:3:1: error: expected ';'"; exit 1 ;;
esac
echo "[1/2] Building CXX object app/main.cpp.o"
echo "[2/2] Linking CXX executable app/zuv"
mkdir -p "$2/app" && printf '#!/bin/sh\necho "game ran with $*"\n' > "$2/app/zuv" && chmod +x "$2/app/zuv")");
    }

    void Script(const std::string& name, const std::string& body) {
        UtilityTest::WriteRaw(tree / name, "#!/bin/sh\n" + body + "\n");
        fs::permissions(tree / name, fs::perms::owner_all);
    }

    // Runs play with `build` as FAKE_BUILD; stdout and stderr apart.
    int Play(const std::string& build) {
        // $PATH stays outside the single quotes so that the shell expands it. popen hands over
        // stdout alone, hence the file for stderr.
        const std::string command = "PATH='" + (tree / "bin").string() + ":'\"$PATH\" FAKE_BUILD=" + build + " '" +
                                    (tree / "scripts/play").string() + "' --headless 2>'" +
                                    (tree / "stderr.txt").string() + "'";
        FILE* pipe = popen(command.c_str(), "r");
        stdoutText.clear();
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) stdoutText += buffer;
        const int status = pclose(pipe);
        stderrText = UtilityTest::ReadRaw(tree / "stderr.txt");
        // -1 stands for a script that did not exit by itself, for example one killed by a signal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ZUV::Testing::TempDir dir;
    // Built from dir, so it must be declared after it.
    fs::path tree = dir.Path() / "clone";
    std::string stdoutText;
    std::string stderrText;
};

TEST_F(PlayScriptTest, ABuildShowsItsProgressOnStderrAndThenPlays) {
    EXPECT_EQ(Play("fresh"), 0) << stderrText;
    EXPECT_NE(stderrText.find("play: building the game"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("[2/2] Linking CXX executable app/zuv"), std::string::npos) << stderrText;
    EXPECT_EQ(stdoutText.rfind("game ran with --assets-dir ", 0), 0u) << stdoutText;
    EXPECT_NE(stdoutText.find("--headless"), std::string::npos) << stdoutText;
}

TEST_F(PlayScriptTest, AFailedBuildShowsTheCompilersMessagesAndDoesNotPlay) {
    EXPECT_EQ(Play("broken"), 1);
    EXPECT_NE(stderrText.find("main.cpp:3:1: error: expected ';'"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("play: the build failed"), std::string::npos) << stderrText;
    EXPECT_EQ(stdoutText, "");
}

TEST_F(PlayScriptTest, AnUpToDateBuildPlaysAtOnceAndQuietly) {
    // The first run leaves the game in place, since current builds nothing.
    ASSERT_EQ(Play("fresh"), 0) << stderrText;
    EXPECT_EQ(Play("current"), 0);
    EXPECT_EQ(stderrText, "");
    EXPECT_EQ(stdoutText.rfind("game ran", 0), 0u) << stdoutText;
}

}  // namespace
