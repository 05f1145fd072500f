#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "tests/platform/UtilityTestSupport.h"

namespace {

class GameRunnerTest : public ::testing::Test {
protected:
    int Run(const std::string& script, std::vector<std::string> extra = {}) {
        const auto file = dir.Path() / "script.txt";
        std::ofstream(file) << script;
        std::vector<std::string> args{"--headless", "--script", file.string(), "--data-dir",
                                      (dir.Path() / "data").string(), "--assets-dir", ZUV_ASSETS_DIR};
        args.insert(args.end(), extra.begin(), extra.end());
        errors.str("");
        return ZuvApp::Main(args, errors);
    }

    ZUV::Testing::TempDir dir;
    std::ostringstream errors;
};

TEST_F(GameRunnerTest, ExitStatusTellsHowTheRunEnded) {
    EXPECT_EQ(Run("wait 0.5\nquit\n"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "zuv.log"));
    EXPECT_EQ(Run("frames 1\nexpect Nowhere active\n"), 1);
    EXPECT_NE(errors.str().find("script.txt:2: no object at Nowhere"), std::string::npos);
    EXPECT_EQ(ZuvApp::Main({"--headless", "--script", (dir.Path() / "missing.txt").string(), "--data-dir",
                            (dir.Path() / "data").string()},
                           errors),
              2);
}

TEST_F(GameRunnerTest, BadArgumentsAreRefused) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--screen", "0x100"}, {"--screen", "wide"}, {"--now", "later"}, {"--seed"}}) {
        errors.str("");
        EXPECT_EQ(ZuvApp::Main(args, errors), 2) << args.front();
        EXPECT_NE(errors.str().find("usage: zuv"), std::string::npos);
    }
}

}  // namespace
