/*
 * Checks how the data and assets folders are chosen from an argument, the environment and the
 * executable's place, and how Init stores and creates them. The chosen folders are shared by the
 * whole process, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "UtilityTestSupport.h"
#include "platform/DataPaths.h"

namespace {

namespace fs = std::filesystem;
using Engine::DataPaths;
using Env = std::optional<std::string>;

class DataPathsTest : public ::testing::Test {
protected:
    void TearDown() override {
        DataPaths::SetDataFolder({});
        DataPaths::SetAssetsFolder({});
    }
};

TEST_F(DataPathsTest, DataFolderComesFromTheFirstSourceThatIsSet) {
    struct Case {
        std::string arg;
        Env own, xdg, home;
        fs::path expected;
    };
    // The order is argument, ZUV_DATA_DIR, XDG_DATA_HOME, HOME, and an empty value counts as
    // unset. A relative XDG_DATA_HOME is passed over, whereas a relative argument is completed
    // with the current directory.
    const Case cases[] = {
        {"/given", "/own", "/xdg", "/home/p", "/given"},
        {"", "/own", "/xdg", "/home/p", "/own"},
        {"", "", "/xdg", "/home/p", "/xdg/zuv"},
        {"", std::nullopt, "/xdg/", "/home/p", "/xdg/zuv"},
        {"", std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/zuv"},
        {"", std::nullopt, "", "/home/p", "/home/p/.local/share/zuv"},
        {"", std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/zuv"},
        {"rel/dir", "/own", std::nullopt, "/home/p", fs::current_path() / "rel/dir"},
    };
    for (const Case& c : cases) {
        // The variables last for one turn of the loop, so no case sees another's environment.
        UtilityTest::ScopedEnv own("ZUV_DATA_DIR", c.own);
        UtilityTest::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        UtilityTest::ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataPaths::ResolveDataFolder(c.arg), c.expected) << c.arg << " " << c.own.value_or("-");
    }
}

TEST_F(DataPathsTest, AssetsFolderIsTheGivenOneOrShareZuvBesideTheExecutable) {
    EXPECT_EQ(DataPaths::ResolveAssetsFolder("/packaged"), fs::path("/packaged"));
    // The test binary sits in <build>/tests, the packaged files in <build>/share/zuv.
    EXPECT_TRUE(fs::equivalent(DataPaths::ResolveAssetsFolder(""), ZUV_ASSETS_DIR));
}

TEST_F(DataPathsTest, InitSetsBothFoldersAndCreatesTheDataFolder) {
    ZUV::Testing::TempDir root;
    // Two missing levels, so Init has to create the parent as well.
    const fs::path data = root.Path() / "nested" / "data";
    ASSERT_TRUE(DataPaths::Init(data.string(), "/packaged"));
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_EQ(DataPaths::DataFolder(), data);
    EXPECT_EQ(DataPaths::AssetsFolder(), fs::path("/packaged"));
}

TEST_F(DataPathsTest, InitFailsWhenTheDataFolderCannotBeMade) {
    ZUV::Testing::TempDir root;
    UtilityTest::WriteRaw(root.Path() / "file", "x");
    ZuvTest::LogCapture log;
    // First the path itself is a regular file, then its parent is; each attempt must log one
    // error.
    EXPECT_FALSE(DataPaths::Init((root.Path() / "file").string(), ""));
    EXPECT_FALSE(DataPaths::Init((root.Path() / "file" / "below").string(), ""));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

}  // namespace
