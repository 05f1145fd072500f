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
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ExpectSchemaAgrees(const Tavlek::Data::TableSchema& schema) {
    const std::string table = "'" + schema.Name() + "'";
    EXPECT_EQ(ReadBack(kBuiltFile, "SELECT name, lower(type), pk FROM pragma_table_info(" + table + ") ORDER BY cid"),
              DescribedColumns(schema))
        << schema.Name();
    EXPECT_EQ(ReadBack(kBuiltFile, "SELECT sql LIKE '%autoincrement%' FROM sqlite_master WHERE name = " + table),
              (Rows{{schema.HasAutoIncrementKey() ? "1" : "0"}}))
        << schema.Name();
    EXPECT_EQ(ReadBack(kBuiltFile, "SELECT l.name, i.name FROM pragma_index_list(" + table +
                                       ") AS l, pragma_index_info(l.name) AS i WHERE l.origin = 'c' ORDER BY l.name"),
              DescribedIndexes(schema))
        << schema.Name();
}

template <class... Daos>
void ExpectEverySchemaAgrees(DaoList<Daos...>) {
    (ExpectSchemaAgrees(Daos::RecordType::Descriptor()), ...);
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
    for (const auto& entity : Dao::GetAll()) count += entity != nullptr;
    EXPECT_GT(count, 0u) << table;
    EXPECT_EQ(ReadBack(kBuiltFile, "SELECT count(*) FROM \"" + table + "\""), (Rows{{std::to_string(count)}})) << table;
}

template <class... Daos>
void ExpectEveryDaoLoads(DaoList<Daos...>) {
    (ExpectLoadsEveryRow<Daos>(), ...);
}

class ConfigurationDaoTablesTest : public ::testing::Test {
protected:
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

template <class Dao>
std::shared_ptr<typename Dao::EntityType> First() {
    for (const auto& entity : Dao::GetAll()) return entity;
    return nullptr;
}

TEST_F(ConfigurationDaoTablesTest, RowsMapInTableOrderWithEveryType) {
    std::vector<std::shared_ptr<ZUV::Business::Tool>> tools;
    for (const auto& tool : ToolDao::GetAll()) tools.push_back(tool);
    ASSERT_EQ(tools.size(), 4u);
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

TEST_F(ConfigurationDaoTablesTest, FoodQuizRewardPerMatchCarriesItsEntityName) {
    const auto quiz = First<FoodQuizConfigDao>();
    EXPECT_EQ(quiz->MatchTagRecord(), 10);
    EXPECT_EQ(quiz->BonusReward(), 20);
    EXPECT_EQ(quiz->RewardCurrencyType(), "Coin");
}

template <class Entity>
constexpr bool HasEndDinerLevel = requires(const Entity& entity) { entity.EndDinerLevel(); };

TEST_F(ConfigurationDaoTablesTest, NotificationTextsComeWithoutTheirEndDinerLevel) {
    const auto rows = database.Connection().Table<DB::ScheduleNotificationText>();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->EndDinerLevel, 99);
    const auto text = First<ScheduleNotificationTextDao>();
    EXPECT_EQ(text->ScheduleNotificationType(), "ShopRefresh");
    static_assert(!HasEndDinerLevel<ZUV::Business::ScheduleNotificationText>);
}

TEST(ConfigurationNullTest, NullReadsAsZeroFalseOrEmptyText) {
    ZUV::Testing::TempDir dir;
    const auto file = dir / "app.gamedata";
    std::filesystem::copy_file(kBuiltFile, file);
    ZUV::Testing::WriteDatabase(file, "INSERT INTO customization (customization_id) VALUES (100)");
    ZUV::Testing::InstalledConnection installed(file);
    ZUV::Testing::LogCapture log;
    std::shared_ptr<ZUV::Business::Customization> added;
    for (const auto& item : CustomizationDao::GetAll()) added = item;
    ASSERT_EQ(added->CustomizationId(), 100);
    EXPECT_EQ(added->Order(), 0);
    EXPECT_EQ(added->Theme(), "");
    EXPECT_FALSE(added->Default());
    EXPECT_EQ(added->BonusAmount(), 0.0f);
    EXPECT_FALSE(log.Has(Engine::LogType::Warning, "table "));
}

}  // namespace
