/*
 * Checks which log lines reach stderr and which reach the file, and that the file's size stays
 * bounded. A test points the process-wide log at a file in the fixture's folder, writes through
 * the static calls and reads the text back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "tests/platform/UtilityTestSupport.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::Log;

class LogTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the log is turned away from the file
    // while dir still exists.
    ~LogTest() override { Log::SetFile({}); }

    fs::path File() const { return dir.Path() / "zuv.log"; }
    std::string FileText() const { return UtilityTest::ReadRaw(File()); }

    ZUV::Testing::TempDir dir;
    ZuvTest::StderrCapture stderrText;
};

TEST_F(LogTest, InfoLinesStayInTheFileWhileWarningsAndErrorsAlsoReachStderr) {
    Log::SetFile(File());
    Log::Info("start loading!");
    Log::Warning("no backend address");
    Log::Error("Database Upgrade error: boom");
    EXPECT_EQ(stderrText.Text(), "Warning: no backend address\nError: Database Upgrade error: boom\n");
    EXPECT_EQ(FileText(), "start loading!\nWarning: no backend address\nError: Database Upgrade error: boom\n");
}

TEST_F(LogTest, TheFileStaysBoundedAndKeepsTheLatestLines) {
    // The file starts 11 bytes over the limit, newline included, so the bound must also hold for a
    // file that was already too large.
    UtilityTest::WriteRaw(File(), std::string(Log::kMaxFileBytes + 10, 'o') + "\n");
    Log::SetFile(File());
    const std::string line(1000, 'x');
    // A line takes 1001 bytes with its newline. Three times the limit cannot fit in the file and
    // its .1 neighbour together, so old lines have to go.
    for (std::uintmax_t written = 0; written < 3 * Log::kMaxFileBytes; written += line.size() + 1) Log::Info(line);
    Log::Info("the last line");
    Log::SetFile({});

    fs::path older = File();
    older += ".1";
    EXPECT_LE(fs::file_size(File()), Log::kMaxFileBytes);
    EXPECT_LE(fs::file_size(older), Log::kMaxFileBytes);
    EXPECT_NE(FileText().find("the last line\n"), std::string::npos);
}

}  // namespace
