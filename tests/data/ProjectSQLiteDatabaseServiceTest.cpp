/*
 * Starts the user database service on a temporary folder and checks what its upgrade leaves in the
 * user file. UserDatabase does the start in its constructor and keeps the outcome in two flags,
 * connected and upgraded, so a test that needs an older or odd file, or a log capture, has to put
 * it in place first. Results are read back from the file by path as well as through the data
 * objects. The last test drives a service of its own that opens the file read-only.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "data/models/UserDataDao.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/UserDatabase.h"
#include "tests/support/TempDir.h"

namespace {

using ZUV::Testing::ReadBack;
using ZUV::Testing::UserDatabase;
using Rows = std::vector<std::vector<std::string>>;

// The comparison is by position, so a new table goes in at its place in name order:
// user_fb_invite_reward stands before user_first_open.
const Rows kUserTables = {{"user_achievement"}, {"user_buff"}, {"user_chef_challenge_recipe"}, {"user_cook_spot"},
                          {"user_customization"}, {"user_customization_spot"}, {"user_data"},
                          {"user_event_challenge_recipe"}, {"user_event_record"}, {"user_event_seat"},
                          {"user_fb_invite_reward"}, {"user_first_open"}, {"user_ingredient"}, {"user_player_skill"},
                          {"user_recipe"}, {"user_refund"}, {"user_shop_gacha"}, {"user_shop_slot"}, {"user_starter_pack"},
                          {"user_stats"}, {"user_store_product"}, {"user_tag"}, {"user_tool"}, {"user_tool_spot"},
                          {"user_trigger_event"}, {"user_tutorial"}};

// The name filter leaves out SQLite's own tables, such as sqlite_sequence, which exists as soon as
// a table uses autoincrement.
Rows Tables(const std::filesystem::path& file) {
    return ReadBack(file, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'user%' ORDER BY name");
}

template <class Sequence>
std::size_t Count(Sequence&& sequence) {
    return static_cast<std::size_t>(std::ranges::distance(sequence));
}

TEST(ProjectSQLiteDatabaseServiceTest, FirstStartCreatesEveryUserTableAndIndex) {
    ZUV::Testing::TempDir dir;
    UserDatabase database(dir.Path());
    ASSERT_TRUE(database.connected);
    EXPECT_TRUE(database.upgraded);
    EXPECT_EQ(Tables(database.file), kUserTables);
    // Indexes that SQLite makes by itself have names starting with sqlite_autoindex, so the filter
    // keeps them out of this list.
    EXPECT_EQ(ReadBack(database.file, "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'user%' ORDER BY name"),
              (Rows{{"user_customization_spot_customization_type"},
                    {"user_event_challenge_recipe_seat"},
                    {"user_event_challenge_recipe_slot"},
                    {"user_shop_slot_slot"}}));
}

TEST(ProjectSQLiteDatabaseServiceTest, ReconnectUpgradesAgainAndKeepsTheRows) {
    ZUV::Testing::TempDir dir;
    UserDatabase database(dir.Path());
    static_cast<void>(ZUV::Models::UserDataDao::GetAll());
    ZUV::Business::UserData player;
    player.SetName("Chef");
    ZUV::Models::UserDataDao::Create(player);
    database.service.Disconnect();
    // Cleared so that only an upgrade run by the second Connect can set it again.
    database.upgraded = false;
    ASSERT_TRUE(database.service.Connect());
    EXPECT_TRUE(database.upgraded);
    EXPECT_EQ(ReadBack(database.file, "SELECT user_id, name FROM user_data"), (Rows{{"1", "Chef"}}));
}

TEST(ProjectSQLiteDatabaseServiceTest, OlderTableGetsTheNewColumnAndOldRowsReadItAsZero) {
    ZUV::Testing::TempDir dir;
    // This file has three of the columns and one row. It is written before the service starts, so
    // that the upgrade meets an existing table.
    ZUV::Testing::WriteDatabase(dir / "user.gamedata",
                                "CREATE TABLE user_data (user_id integer primary key autoincrement not null, name varchar, "
                                "user_coin integer); INSERT INTO user_data (name, user_coin) VALUES ('Old', 250);");
    UserDatabase database(dir.Path());
    ASSERT_TRUE(database.upgraded);
    const auto players = ZUV::Models::UserDataDao::GetAll();
    ASSERT_EQ(Count(players), 1u);
    const auto player = *players.begin();
    EXPECT_EQ(player->Name(), "Old");
    EXPECT_EQ(player->UserCoin(), 250);
    EXPECT_EQ(player->DinerLevel(), 0);
    EXPECT_FALSE(player->ShowRateUsPanel());
    EXPECT_EQ(player->SignOutTime(), Tavlek::Data::ZeroDateTime);
    // The three old columns stay and 32 are added, which gives 35; a column added to the record
    // changes this number.
    EXPECT_EQ(ReadBack(database.file, "SELECT count(*) FROM pragma_table_info('user_data')"), (Rows{{"35"}}));
}

TEST(ProjectSQLiteDatabaseServiceTest, FailedUpgradeRollsBackAndIsReported) {
    ZUV::Testing::TempDir dir;
    // An index that holds the name of a user table makes its creation fail half way.
    ZUV::Testing::WriteDatabase(dir / "user.gamedata", "CREATE TABLE other (a); CREATE INDEX user_buff ON other (a);");
    ZUV::Testing::LogCapture log;
    UserDatabase database(dir.Path());
    EXPECT_TRUE(database.connected);
    EXPECT_FALSE(database.upgraded);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Database Upgrade error: "));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, database.file.string()));
    // Tables counts only entries of type table, so the index user_buff is not in the way: an empty
    // result means that no table created before the failure survived.
    EXPECT_EQ(Tables(database.file), Rows{});
    EXPECT_FALSE(database.Connection().IsInTransaction());
    // The rollback takes back only the upgrade's own work; the index that was there before stays.
    EXPECT_EQ(ReadBack(database.file, "SELECT name FROM sqlite_master WHERE name = 'user_buff'"), (Rows{{"user_buff"}}));
}

// Opens the user file as a file without write permission opens: read-only.
class ReadOnlyService : public Tavlek::Data::ProjectSQLiteDatabaseService {
public:
    using ProjectSQLiteDatabaseService::ProjectSQLiteDatabaseService;
    // The service gets its connection from this function, so overriding it is enough to change the
    // open flags. Without the create flag SQLite opens only a file that already exists, which is
    // why the test makes one first.
    std::shared_ptr<Tavlek::Data::SQLiteConnection> CreateConnection(const std::filesystem::path& path) override {
        return std::make_shared<Tavlek::Data::SQLiteConnection>(path, SQLITE_OPEN_READONLY);
    }
};

TEST(ProjectSQLiteDatabaseServiceTest, ReadOnlyUserFileFailsTheUpgradeAndStaysAsItWas) {
    ZUV::Testing::TempDir dir;
    { UserDatabase first(dir.Path()); }
    const std::string before = ZUV::Testing::ReadBytes(dir / "user.gamedata");
    ZUV::Testing::LogCapture log;
    ReadOnlyService service(dir.Path(), ZUV_ASSETS_DIR);
    // Opening needs no write, so Init succeeds and the failure comes only with the upgrade,
    // carrying SQLite's own message.
    ASSERT_TRUE(service.Init("user.gamedata", "app.gamedata"));
    EXPECT_FALSE(service.Upgrade({2, 0, 0}));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Database Upgrade error: attempt to write a readonly database"));
    service.Disconnect();
    // Compared after the disconnect, so that a write made while closing would be seen too.
    EXPECT_EQ(ZUV::Testing::ReadBytes(dir / "user.gamedata"), before);
}

}  // namespace
