/*
 * Runs the service that brings two files from an assets folder to a data folder and makes both
 * readable over one connection: a user file that is copied once and then kept, and a content file
 * that follows the package. The fixture builds both packages with a marker row each, so the row
 * read tells which file it came from. A later start is played by a second service on the same
 * folders after the first has disconnected. The events of the services are recorded in the
 * fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/SQLiteDatabaseService.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/TestGadget.h"
#include "tests/support/TempDir.h"

namespace {

using Tavlek::Data::SQLiteConnection;
using Tavlek::Data::SQLiteDatabaseService;
using ZUV::Testing::ReadBack;
using ZUV::Testing::ReadBytes;
using ZUV::Testing::WriteBytes;
using ZUV::Testing::WriteDatabase;
using Rows = std::vector<std::vector<std::string>>;

// A data folder and an assets folder whose packaged files carry a marker row each.
class SQLiteDatabaseServiceTest : public ::testing::Test {
protected:
    SQLiteDatabaseServiceTest() : data(dir / "data"), assets(dir / "assets") {
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(assets);
        WriteDatabase(assets / "user.gamedata", "CREATE TABLE origin (name text); INSERT INTO origin VALUES ('packaged user');");
        PackageContent("first");
    }

    void PackageContent(const std::string& name) {
        // CREATE TABLE would fail on a package that already has test_gadget, so the former file
        // goes first. The name is put into the SQL as it is and must hold no apostrophe.
        std::filesystem::remove(assets / "app.gamedata");
        WriteDatabase(assets / "app.gamedata",
                      "CREATE TABLE test_gadget (gadget_id integer, name text); INSERT INTO test_gadget VALUES (1, '" +
                          name + "');");
    }

    std::unique_ptr<SQLiteDatabaseService> Service() {
        auto service = std::make_unique<SQLiteDatabaseService>(data, assets);
        // Init connects and raises Connected before it returns, so the handlers are subscribed
        // before a test can call it. They refer to the fixture, which outlives the services held
        // by the tests.
        service->Connected.Subscribe([this](const std::shared_ptr<SQLiteConnection>& connection) {
            connectedWith.push_back(connection);
        });
        service->Disconnected.Subscribe([this] { ++disconnects; });
        return service;
    }

    std::string Content(SQLiteDatabaseService& service) {
        // test_gadget is packaged only in the content file, so a row here shows that the content
        // is reachable over the service's connection. With no row, at(0) throws and the test
        // fails.
        return service.Connection()->Table<ZUV::Models::DB::TestGadget>().at(0)->Name;
    }

    ZUV::Testing::TempDir dir;
    std::filesystem::path data;
    std::filesystem::path assets;
    std::vector<std::shared_ptr<SQLiteConnection>> connectedWith;
    int disconnects = 0;
};

TEST_F(SQLiteDatabaseServiceTest, FirstStartCopiesBothFilesAndConnectsInsideInit) {
    auto service = Service();
    EXPECT_TRUE(service->Init("user.gamedata", "app.gamedata"));
    ASSERT_EQ(connectedWith.size(), 1u);
    EXPECT_EQ(connectedWith[0], service->Connection());
    EXPECT_TRUE(service->IsConnected());
    EXPECT_EQ(ReadBack(data / "user.gamedata", "SELECT name FROM origin"), (Rows{{"packaged user"}}));
    EXPECT_EQ(Content(*service), "first");
    EXPECT_FALSE(std::filesystem::exists(data / "app.gamedata.tmp"));
}

TEST_F(SQLiteDatabaseServiceTest, LaterStartKeepsTheUserFileAndReplacesTheContent) {
    auto first = Service();
    ASSERT_TRUE(first->Init("user.gamedata", "app.gamedata"));
    first->Connection()->Execute("INSERT INTO origin VALUES ('played')");
    first->Disconnect();

    PackageContent("second");
    auto second = Service();
    ASSERT_TRUE(second->Init("user.gamedata", "app.gamedata"));
    // The packaged row alone would mean that the second start had copied the package over the user
    // file.
    EXPECT_EQ(ReadBack(data / "user.gamedata", "SELECT name FROM origin"), (Rows{{"packaged user"}, {"played"}}));
    EXPECT_EQ(Content(*second), "second");
}

TEST_F(SQLiteDatabaseServiceTest, ConnectAndDisconnectTwiceActOnce) {
    auto service = Service();
    ASSERT_TRUE(service->Init("user.gamedata", "app.gamedata"));
    // Holding the old connection keeps its address from being used again, so the comparison after
    // the reconnect really tells two objects apart.
    const auto connection = service->Connection();
    EXPECT_TRUE(service->Connect());
    EXPECT_EQ(connectedWith.size(), 1u);
    EXPECT_EQ(service->Connection(), connection);

    service->Disconnect();
    service->Disconnect();
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(service->IsConnected());
    EXPECT_FALSE(connection->IsOpen());

    ASSERT_TRUE(service->Connect());
    EXPECT_EQ(connectedWith.size(), 2u);
    EXPECT_NE(service->Connection(), connection);
    EXPECT_FALSE(service->Connection()->IsInTransaction());
}

TEST_F(SQLiteDatabaseServiceTest, TransactionLeftOpenAtDisconnectIsCommitted) {
    auto service = Service();
    ASSERT_TRUE(service->Init("user.gamedata", "app.gamedata"));
    service->Connection()->BeginTransaction();
    service->Connection()->Execute("INSERT INTO origin VALUES ('unsaved')");
    // The test never commits, so the row can only reach the file through Disconnect.
    service->Disconnect();
    EXPECT_EQ(ReadBack(data / "user.gamedata", "SELECT name FROM origin"), (Rows{{"packaged user"}, {"unsaved"}}));
}

TEST_F(SQLiteDatabaseServiceTest, UserFileThatIsNoDatabaseIsReportedAndLeftUntouched) {
    const std::string junk = "this is not a database file, but the player's only copy of something";
    WriteBytes(data / "user.gamedata", junk);
    ZUV::Testing::LogCapture log;
    auto service = Service();

    EXPECT_FALSE(service->Init("user.gamedata", "app.gamedata"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Database Upgrade error: "));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, (data / "user.gamedata").string()));
    EXPECT_FALSE(service->IsConnected());
    EXPECT_TRUE(connectedWith.empty());
    EXPECT_EQ(ReadBytes(data / "user.gamedata"), junk);
}

TEST_F(SQLiteDatabaseServiceTest, ContentPathIsBoundNotSpliced) {
    // Quotes, a semicolon and an apostrophe would break an SQL text into which the path was
    // pasted; as a bound value they are plain characters.
    const auto odd = dir / "data \" ; DETACH \"x'";
    std::filesystem::create_directories(odd);
    SQLiteDatabaseService service(odd, assets);
    ASSERT_TRUE(service.Init("user.gamedata", "app.gamedata"));
    EXPECT_EQ(Content(service), "first");
}

// Yields the inode number, which stays the same while a file is written in place and tells it from
// a new file put there in its stead. 0 means that the file cannot be examined.
ino_t FileNumber(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// A start finds the copy of the content as the last one left it and keeps it; a copy of another
// size or time is replaced by the packaged file.
TEST_F(SQLiteDatabaseServiceTest, AnUntouchedContentCopyIsKeptAndATouchedOneReplaced) {
    const std::filesystem::path copy = data / "app.gamedata";
    const struct {
        const char* what;
        std::function<void()> touch;
        bool replaced;
    } kCases[] = {
        {"untouched", [] {}, false},
        {"grown", [&] { std::ofstream(copy, std::ios::app) << "x"; }, true},
        {"written at another time",
         [&] { std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::seconds(5)); },
         true},
    };
    for (const auto& c : kCases) {
        // Each round begins with a full start and stop, so the copy is in its normal state again
        // whatever the previous case did to it.
        auto first = Service();
        ASSERT_TRUE(first->Init("user.gamedata", "app.gamedata"));
        first->Disconnect();
        c.touch();
        // Taken after the touch: appending and setting the time leave the inode alone, so a
        // difference can only come from the second Init.
        const ino_t before = FileNumber(copy);
        auto second = Service();
        ASSERT_TRUE(second->Init("user.gamedata", "app.gamedata")) << c.what;
        EXPECT_EQ(FileNumber(copy) != before, c.replaced) << c.what;
        EXPECT_EQ(Content(*second), "first") << c.what;
        second->Disconnect();
    }
}

TEST_F(SQLiteDatabaseServiceTest, UnreadablePackageLeavesTheLastGoodCopy) {
    auto first = Service();
    ASSERT_TRUE(first->Init("user.gamedata", "app.gamedata"));
    first->Disconnect();
    std::filesystem::remove(assets / "app.gamedata");

    ZUV::Testing::LogCapture log;
    auto second = Service();
    // Init still succeeds without the package, because the copy from the first start is there to
    // be used; the problem shows in the log only.
    ASSERT_TRUE(second->Init("user.gamedata", "app.gamedata"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "packaged file cannot be read"));
    EXPECT_EQ(Content(*second), "first");
}

TEST(SQLiteDatabaseServiceNameTest, TrimNameCapitalisesEachPiece) {
    // Dots split the name and are dropped, so my, cool and db become MyCoolDb; a name without a
    // dot is a single piece.
    EXPECT_EQ(SQLiteDatabaseService::GetTrimName("app.gamedata"), "AppGamedata");
    EXPECT_EQ(SQLiteDatabaseService::GetTrimName("my.cool.db"), "MyCoolDb");
    EXPECT_EQ(SQLiteDatabaseService::GetTrimName("plain"), "Plain");
}

}  // namespace
