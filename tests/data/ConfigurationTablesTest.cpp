/*
 * Holds the built configuration database to the code that reads it. Schema tests compare the
 * file's own columns, keys and indexes with the record descriptors, and a load test compares the
 * rows each data-access class returns with the row count in the file. Both walk one type list, so
 * the file and the list must name the same tables. Mapping tests work on a copy of the file with
 * rows of their own, installed as the connection the data-access classes read through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/TableSchema.h"
#include "data/models/AchievementDao.h"
#include "data/models/BoosterDao.h"
#include "data/models/BuffDao.h"
#include "data/models/ChefChallengeRecipeDao.h"
#include "data/models/CookSpotDao.h"
#include "data/models/CustomizationDao.h"
#include "data/models/DailyBonusDao.h"
#include "data/models/DinerLevelDao.h"
#include "data/models/EventChallengeRecipeDao.h"
#include "data/models/EventPackConfigDao.h"
#include "data/models/EventQuestDao.h"
#include "data/models/EventRecipePoolDao.h"
#include "data/models/EventRewardDao.h"
#include "data/models/EventSeatDao.h"
#include "data/models/EventSequenceDao.h"
#include "data/models/EventTagPoolDao.h"
#include "data/models/FBInviteRewardDao.h"
#include "data/models/FoodQuizConfigDao.h"
#include "data/models/GeneralConfigDao.h"
#include "data/models/IngredientDao.h"
#include "data/models/IngredientGroupConfigDao.h"
#include "data/models/InventoryLevelDao.h"
#include "data/models/MagicPowderEffectDao.h"
#include "data/models/NpcDao.h"
#include "data/models/OtherTextDao.h"
#include "data/models/PlayerSkillDao.h"
#include "data/models/PlayerSkillLevelDao.h"
#include "data/models/RecipeDao.h"
#include "data/models/RecipeRatingDao.h"
#include "data/models/RecipeTextDao.h"
#include "data/models/RewardDao.h"
#include "data/models/RushGemConfigDao.h"
#include "data/models/ScheduleNotificationTextDao.h"
#include "data/models/ServerEventDao.h"
#include "data/models/ShopBuyConfigDao.h"
#include "data/models/ShopGachaDao.h"
#include "data/models/ShopGachaBonusDao.h"
#include "data/models/ShopGachaConfigDao.h"
#include "data/models/ShopMatchDao.h"
#include "data/models/ShopMatchRewardDao.h"
#include "data/models/ShopSlotDao.h"
#include "data/models/StarterPackConfigDao.h"
#include "data/models/StoreProductDao.h"
#include "data/models/TagDao.h"
#include "data/models/TagGroupConfigDao.h"
#include "data/models/ToolDao.h"
#include "data/models/ToolConfigDao.h"
#include "data/models/TriggerEventDao.h"
#include "data/models/TriggerEventCharacterDao.h"
#include "data/models/TriggerEventOptionDao.h"
#include "data/models/TriggerEventSceneDao.h"
#include "data/models/TriggerEventTextDao.h"
#include "data/models/TutorialTextDao.h"
#include "data/models/UITextDao.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/UserDatabase.h"
#include "tests/support/TempDir.h"

namespace {

using namespace ZUV::Models;
using ZUV::Testing::ReadBack;
using Rows = std::vector<std::vector<std::string>>;

// Empty carrier for a list of types: passing it as an argument lets a function template deduce the
// pack and fold over it. A table added to the built file needs its class in the list below, or the
// table count no longer matches.
template <class... Daos>
struct DaoList {};

using ConfigurationDaos = DaoList<
    RecipeDao, RecipeRatingDao, IngredientDao, IngredientGroupConfigDao, ToolDao, ToolConfigDao, 
    TagDao, TagGroupConfigDao, CookSpotDao, RushGemConfigDao, MagicPowderEffectDao, InventoryLevelDao, 
    DinerLevelDao, PlayerSkillDao, PlayerSkillLevelDao, GeneralConfigDao, AchievementDao, BoosterDao, 
    BuffDao, RewardDao, DailyBonusDao, CustomizationDao, FBInviteRewardDao, NpcDao, ShopSlotDao, 
    ShopBuyConfigDao, ShopGachaDao, ShopGachaConfigDao, ShopGachaBonusDao, ShopMatchDao, 
    ShopMatchRewardDao, StoreProductDao, StarterPackConfigDao, EventPackConfigDao, ServerEventDao, 
    EventSeatDao, EventSequenceDao, EventQuestDao, EventChallengeRecipeDao, EventRecipePoolDao, 
    EventRewardDao, EventTagPoolDao, ChefChallengeRecipeDao, FoodQuizConfigDao, TriggerEventDao, 
    TriggerEventOptionDao, TriggerEventSceneDao, TriggerEventCharacterDao, UITextDao, RecipeTextDao, 
    OtherTextDao, TutorialTextDao, TriggerEventTextDao, ScheduleNotificationTextDao>;

const std::filesystem::path kBuiltFile = std::filesystem::path(ZUV_ASSETS_DIR) / "app.gamedata";

// What the descriptor says of its table, in the form the file's schema is read back in.
Rows DescribedColumns(const Tavlek::Data::TableSchema& schema) {
    Rows rows;
    for (const auto& column : schema.Columns()) {
        // SQLite reports pk as the 1-based place in the key, so a single key column reads 1 and
        // other columns 0.
        const bool key = column.key == Tavlek::Data::ColumnKey::PrimaryKey ||
                         column.key == Tavlek::Data::ColumnKey::AutoIncrementKey;
        rows.push_back({column.name, Tavlek::Data::SqlTypeName(column.type), key ? "1" : "0"});
    }
    return rows;
}

Rows DescribedIndexes(const Tavlek::Data::TableSchema& schema) {
    Rows rows;
    for (std::size_t i = 0; i < schema.Columns().size(); ++i) {
        if (schema.Columns()[i].key == Tavlek::Data::ColumnKey::Indexed) {
            rows.push_back({schema.IndexName(i), schema.Columns()[i].name});
        }
    }
    // Sorted by index name, since the query it is compared with orders by that name too.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ExpectSchemaAgrees(const Tavlek::Data::TableSchema& schema) {
    const std::string table = "'" + schema.Name() + "'";
    EXPECT_EQ(ReadBack(kBuiltFile, "SELECT name, lower(type), pk FROM pragma_table_info(" + table + ") ORDER BY cid"),
              DescribedColumns(schema))
        << schema.Name();
    // LIKE ignores the case of ASCII letters and yields 1 or 0, which arrives as text like the
    // expected flag.
    EXPECT_EQ(ReadBack(kBuiltFile, "SELECT sql LIKE '%autoincrement%' FROM sqlite_master WHERE name = " + table),
              (Rows{{schema.HasAutoIncrementKey() ? "1" : "0"}}))
        << schema.Name();
    // Origin 'c' keeps the indexes made by CREATE INDEX and leaves out those SQLite makes for keys
    // and unique columns. The join gives one row for each indexed column, so an index over two
    // columns would not match a descriptor.
    EXPECT_EQ(ReadBack(kBuiltFile, "SELECT l.name, i.name FROM pragma_index_list(" + table +
                                       ") AS l, pragma_index_info(l.name) AS i WHERE l.origin = 'c' ORDER BY l.name"),
              DescribedIndexes(schema))
        << schema.Name();
}

template <class... Daos>
void ExpectEverySchemaAgrees(DaoList<Daos...>) {
    (ExpectSchemaAgrees(Daos::RecordType::Descriptor()), ...);
    // Checks the other direction: a table in the file without a class in the list raises the
    // count. sqlite_sequence is SQLite's own bookkeeping for autoincrement keys.
    EXPECT_EQ(ReadBack(kBuiltFile, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence'"),
              (Rows{{std::to_string(sizeof...(Daos))}}));
}

TEST(ConfigurationTablesTest, BuiltSchemaAgreesWithTheDescriptorsColumnByColumn) {
    ExpectEverySchemaAgrees(ConfigurationDaos{});
}

template <class Dao>
void ExpectLoadsEveryRow() {
    const std::string table = Dao::RecordType::Descriptor().Name();
    std::size_t count = 0;
    // The comparison adds 1 or 0, so a null entity makes the total fall short of the row count
    // below.
    for (const auto& entity : Dao::GetAll()) count += entity != nullptr;
    // An empty table fails here; otherwise 0 would equal 0 and pass without testing a mapping.
    EXPECT_GT(count, 0u) << table;
    EXPECT_EQ(ReadBack(kBuiltFile, "SELECT count(*) FROM \"" + table + "\""), (Rows{{std::to_string(count)}})) << table;
}

template <class... Daos>
void ExpectEveryDaoLoads(DaoList<Daos...>) {
    (ExpectLoadsEveryRow<Daos>(), ...);
}

class ConfigurationDaoTablesTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the folder exists before the database that takes
    // its path.
    ConfigurationDaoTablesTest() : database(dir.Path()) {}

    ZUV::Testing::TempDir dir;
    ZUV::Testing::UserDatabase database;
};

TEST_F(ConfigurationDaoTablesTest, EveryTableLoadsFromTheBuiltFileWithoutConversions) {
    ASSERT_TRUE(database.connected);
    ZUV::Testing::LogCapture log;
    ExpectEveryDaoLoads(ConfigurationDaos{});
    EXPECT_FALSE(log.Has(Engine::LogType::Warning, "table "));
}

// Gives the first row's entity, or null for an empty table. The tests below use the result
// unchecked, so their table needs a row.
template <class Dao>
std::shared_ptr<typename Dao::EntityType> First() {
    for (const auto& entity : Dao::GetAll()) return entity;
    return nullptr;
}

// A copy of the built file in `folder`, changed by `sql`.
std::filesystem::path CopyWithRows(const std::filesystem::path& folder, const std::string& sql) {
    const auto file = folder / "app.gamedata";
    // Without an overwrite option copy_file throws if the target exists, so a folder can take one
    // copy.
    std::filesystem::copy_file(kBuiltFile, file);
    ZUV::Testing::WriteDatabase(file, sql);
    return file;
}

// A copy of the built file whose tables under test hold the rows written here, so that the checks do not
// follow the shipped content.
class ConfigurationOwnRowsTest : public ::testing::Test {
protected:
    ZUV::Testing::TempDir dir;
    // The inserts name no columns, so each row must supply a value for every column in the order
    // of the built schema; a mismatch makes WriteDatabase throw before the connection opens.
    // Tables not named here keep their shipped rows.
    ZUV::Testing::InstalledConnection installed{CopyWithRows(dir.Path(), R"sql(
        DELETE FROM tool;
        INSERT INTO tool VALUES
            (1, 'Pan', 1, 1, 1, '', 0, 0, 30, '', 0, 'pan_1', 'tool_pan_1', 'c', 'r', 'd', 'sfx_collect'),
            (2, 'Pot', 1, 1, 1, '', 0, 0, 45, '', 0, 'pot_1', 'tool_pot_1', 'c', 'r', 'd', 'sfx_collect'),
            (3, 'Oven', 1, 1, 2, 'Coin', 500, 0, 60, '', 0, 'oven_1', 'tool_oven_1', 'c', 'r', 'd', 'sfx_collect'),
            (4, 'Pan', 2, 2, 2, 'Gem', 50, 0, 25, 'BonusDishCount', 1, 'pan_2', 'tool_pan_2', 'c', 'r', 'd', 'sfx_collect');
        DELETE FROM customization;
        INSERT INTO customization VALUES
            (1, 1, 'PlayerHead', '', 'head_default', 1, '', 1, '', 0, 0, '', 0, 0, 0, 0),
            (2, 2, 'PlayerBody', '', 'body_default', 0, '', 1, 'Coin', 10, 0, '', 0, 0, 0, 0);
        DELETE FROM general_config;
        INSERT INTO general_config VALUES (1, 'InitialCoin', 500), (2, 'InitialGem', 20);
        DELETE FROM shop_match_reward;
        INSERT INTO shop_match_reward VALUES (1, 1, 'Ingredient1', 1), (2, 1, 'Gem', 0);
        DELETE FROM ui_text;
        INSERT INTO ui_text VALUES (1, 'LevelText2', 'Level {0}', 'a', 'b', 'c', 'd', 'e', 'เลเวล {0}');
        DELETE FROM food_quiz_config;
        INSERT INTO food_quiz_config VALUES (1, 2, 2, 10, 3, 'Coin', 10, 20), (2, 4, 2, 10, 3, 'Gem', 1, 2);
        DELETE FROM schedule_notification_text;
        INSERT INTO schedule_notification_text VALUES
            (1, 'ShopRefresh', 99, 'a', 'b', 'c', 'd', 'e', 'f', 'g'),
            (2, 'CookSpotFinish', 5, 'a', 'b', 'c', 'd', 'e', 'f', 'g');
    )sql")};
};

TEST_F(ConfigurationOwnRowsTest, RowsMapInTableOrderWithEveryType) {
    std::vector<std::shared_ptr<ZUV::Business::Tool>> tools;
    for (const auto& tool : ToolDao::GetAll()) tools.push_back(tool);
    ASSERT_EQ(tools.size(), 4u);
    // The fourth row is the one with a skill type and a non-zero amount; its integer 1 has to
    // arrive as 1.0f.
    EXPECT_EQ(tools[3]->ToolId(), 4);
    EXPECT_EQ(tools[3]->Order(), 2);
    EXPECT_EQ(tools[3]->ToolSkillType(), "BonusDishCount");
    EXPECT_EQ(tools[3]->ToolSkillAmount(), 1.0f);
    EXPECT_EQ(tools[3]->SFXCollect(), "sfx_collect");

    const auto customization = First<CustomizationDao>();
    EXPECT_TRUE(customization->Default());
    EXPECT_EQ(customization->CustomizationType(), "PlayerHead");
    EXPECT_EQ(First<GeneralConfigDao>()->Key(), "InitialCoin");
    EXPECT_EQ(First<ShopMatchRewardDao>()->ShopMatchRewardId(), 1);
    EXPECT_EQ(First<UITextDao>()->TextTH(), "เลเวล {0}");
}

TEST_F(ConfigurationOwnRowsTest, FoodQuizRewardPerMatchCarriesItsEntityName) {
    const auto quiz = First<FoodQuizConfigDao>();
    EXPECT_EQ(quiz->MatchTagRecord(), 10);
    // In the row 1, 2, 2, 10, 3, 'Coin', 10, 20 the value 20 occurs once, so a shifted column
    // would show.
    EXPECT_EQ(quiz->BonusReward(), 20);
    EXPECT_EQ(quiz->RewardCurrencyType(), "Coin");
}

// True when a const Entity has a callable EndDinerLevel. Being a template, it turns a missing
// member into false instead of a compile error.
template <class Entity>
constexpr bool HasEndDinerLevel = requires(const Entity& entity) { entity.EndDinerLevel(); };

TEST_F(ConfigurationOwnRowsTest, NotificationTextsComeWithoutTheirEndDinerLevel) {
    // Read as raw records through the connection, the rows still carry the level; the entity
    // mapped from the same table has no such member.
    const auto rows = installed.connection->Table<DB::ScheduleNotificationText>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->EndDinerLevel, 99);
    EXPECT_EQ(rows[1]->EndDinerLevel, 5);
    const auto text = First<ScheduleNotificationTextDao>();
    EXPECT_EQ(text->ScheduleNotificationType(), "ShopRefresh");
    static_assert(!HasEndDinerLevel<ZUV::Business::ScheduleNotificationText>);
}

TEST(ConfigurationNullTest, NullReadsAsZeroFalseOrEmptyText) {
    ZUV::Testing::TempDir dir;
    // The insert gives the id alone, leaving the remaining columns to the null handling under
    // test.
    ZUV::Testing::InstalledConnection installed(
        CopyWithRows(dir.Path(), "INSERT INTO customization (customization_id) VALUES (99999)"));
    ZUV::Testing::LogCapture log;
    std::shared_ptr<ZUV::Business::Customization> added;
    // Ends on the last row read. The next line confirms that it is the added one before its fields
    // are checked.
    for (const auto& item : CustomizationDao::GetAll()) added = item;
    ASSERT_EQ(added->CustomizationId(), 99999);
    EXPECT_EQ(added->Order(), 0);
    EXPECT_EQ(added->Theme(), "");
    EXPECT_FALSE(added->Default());
    EXPECT_EQ(added->BonusAmount(), 0.0f);
    EXPECT_FALSE(log.Has(Engine::LogType::Warning, "table "));
}

}  // namespace
