/*
 * Exercises reading, writing, copying and path resolution against a real temporary folder. The
 * fixture points the global data folder at a fresh directory, so relative names in the tests land
 * there. Besides contents, the tests count directory entries, because a stray temporary file shows
 * only that way. Failure tests open a log capture after their setup, so that only the call under
 * test is counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UtilityTestSupport.h"
#include "platform/DataPaths.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;
using Engine::Files;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::DataPaths::SetDataFolder(folder_.Path()); }
    // Clears the global setting while folder_ still exists, since the member is destroyed after
    // TearDown.
    void TearDown() override { Engine::DataPaths::SetDataFolder({}); }

    // Counts direct entries only: a folder with children counts as one.
    std::size_t EntryCount() const {
        const auto count = std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator());
        return static_cast<std::size_t>(count);
    }

    ZUV::Testing::TempDir folder_;
};

TEST_F(FilesTest, RelativePathsLieInTheDataFolderAndAbsoluteOnesAreKept) {
    EXPECT_EQ(Files::Resolve("prefs.json"), folder_.Path() / "prefs.json");
    EXPECT_EQ(Files::Resolve("/elsewhere/x"), fs::path("/elsewhere/x"));

    ASSERT_TRUE(Files::WriteAllText("note.txt", "hello"));
    EXPECT_TRUE(Files::Exists("note.txt"));
    EXPECT_TRUE(Files::Exists(folder_.Path() / "note.txt"));
    EXPECT_EQ(Files::ReadAllText(folder_.Path() / "note.txt"), "hello");
}

TEST_F(FilesTest, WritesReplaceWholeContentsAndLeaveNoTemporaryFile) {
    // Zeros, 0xff, a line feed and a carriage return would change if the data passed through a C
    // string or a newline translation.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xff, 0, 10, 13};
    ASSERT_TRUE(Files::WriteAllBytes("blob", bytes));
    EXPECT_EQ(Files::ReadAllBytes("blob"), bytes);

    ASSERT_TRUE(Files::WriteAllText("blob", "x"));
    EXPECT_EQ(Files::ReadAllText("blob"), "x");
    ASSERT_TRUE(Files::WriteAllText("blob", ""));
    EXPECT_EQ(Files::ReadAllText("blob"), "");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FilesTest, AMissingFileReadsAsNothingWithoutALogLine) {
    ZuvTest::LogCapture log;
    EXPECT_FALSE(Files::Exists("absent"));
    EXPECT_FALSE(Files::ReadAllText("absent").has_value());
    EXPECT_FALSE(Files::ReadAllBytes("absent").has_value());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

TEST_F(FilesTest, AReadFailureIsLogged) {
    fs::create_directory(folder_.Path() / "folder");
    ZuvTest::LogCapture log;
    EXPECT_FALSE(Files::ReadAllText("folder").has_value());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "folder"));
}

TEST_F(FilesTest, AWriteThatFailsMidwayLeavesThePreviousFileIntact) {
    ASSERT_TRUE(Files::WriteAllText("save", "previous"));
    ZuvTest::LogCapture log;
    {
        // 4096 bytes cannot fit under a limit of 16, so the write fails after it has begun; the
        // block ends the limit before the checks read the file.
        UtilityTest::FileSizeLimit limit(16);
        EXPECT_FALSE(Files::WriteAllText("save", std::string(4096, 'n')));
    }
    EXPECT_EQ(Files::ReadAllText("save"), "previous");
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "save"));
}

TEST_F(FilesTest, AFailedRenameRemovesTheTemporaryFile) {
    // A file cannot be renamed over a folder, so the write gets as far as its last step and fails
    // there. The one entry counted below is the folder itself.
    fs::create_directories(folder_.Path() / "taken" / "child");
    ZuvTest::LogCapture log;
    EXPECT_FALSE(Files::WriteAllText("taken", "text"));
    EXPECT_TRUE(fs::is_directory(folder_.Path() / "taken"));
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(FilesTest, WritingIntoAMissingFolderFails) {
    ZuvTest::LogCapture log;
    EXPECT_FALSE(Files::WriteAllText("no/such/folder/file", "text"));
    EXPECT_EQ(EntryCount(), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(FilesTest, CopyReplacesTheTargetAndAMissingSourceLeavesItAlone) {
    ZUV::Testing::TempDir assets;
    // The explicit length keeps all 8 bytes; without it the string would end at the zero, after
    // "db".
    UtilityTest::WriteRaw(assets.Path() / "app.gamedata", std::string("db\0bytes", 8));
    ASSERT_TRUE(Files::WriteAllText("app.gamedata", "old"));

    ASSERT_TRUE(Files::Copy(assets.Path() / "app.gamedata", "app.gamedata"));
    EXPECT_EQ(Files::ReadAllText("app.gamedata"), std::string("db\0bytes", 8));

    ZuvTest::LogCapture log;
    EXPECT_FALSE(Files::Copy(assets.Path() / "missing", "app.gamedata"));
    EXPECT_EQ(Files::ReadAllText("app.gamedata"), std::string("db\0bytes", 8));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace
