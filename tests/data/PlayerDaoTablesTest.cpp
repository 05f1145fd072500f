/*
 * Runs the player-table DAOs against a real database in a temporary directory and checks three
 * places: the entity handed to Create, the DAO's record cache, and the rows read back from the
 * file. The caches are static state that several tests share, so the fixture opens an empty
 * database and reads the tables again before a test body runs. Create inserts straight away, while
 * Save only queues an update that reaches the file when database.unitOfWork commits. The tests
 * follow that order, and several of them refuse a second row on purpose to see what is left
 * behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/models/UserAchievementDao.h"
#include "data/models/UserBuffDao.h"
#include "data/models/UserChefChallengeRecipeDao.h"
#include "data/models/UserCookSpotDao.h"
#include "data/models/UserCustomizationDao.h"
#include "data/models/UserCustomizationSpotDao.h"
#include "data/models/UserDataDao.h"
#include "data/models/UserEventChallengeRecipeDao.h"
#include "data/models/UserEventRecordDao.h"
#include "data/models/UserEventSeatDao.h"
#include "data/models/UserFBInviteRewardDao.h"
#include "data/models/UserFirstOpenDao.h"
#include "data/models/UserIngredientDao.h"
#include "data/models/UserPlayerSkillDao.h"
#include "data/models/UserRecipeDao.h"
#include "data/models/UserRefundDao.h"
#include "data/models/UserShopGachaDao.h"
#include "data/models/UserShopSlotDao.h"
#include "data/models/UserStarterPackDao.h"
#include "data/models/UserStatsDao.h"
#include "data/models/UserStoreProductDao.h"
#include "data/models/UserTagDao.h"
#include "data/models/UserToolDao.h"
#include "data/models/UserToolSpotDao.h"
#include "data/models/UserTriggerEventDao.h"
#include "data/models/UserTutorialDao.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/UserDatabase.h"
#include "tests/support/TempDir.h"

namespace {

using namespace ZUV::Models;
using ZUV::Testing::ReadBack;
using Rows = std::vector<std::vector<std::string>>;

// Gives a test its own directory and database, so row ids start at 1 and expectations can name
// exact ids. A test here should only use DAOs that the constructor reloads.
class PlayerDaoTablesTest : public ::testing::Test {
protected:
    // The record caches outlive a test; reading the fresh tables starts them over.
    PlayerDaoTablesTest() : database(dir.Path()) {
        // A DAO missing from this list would keep records cached by an earlier test. A lookup such
        // as Find(5) could then succeed on a stale record instead of the one just created.
        Reload<UserAchievementDao, UserBuffDao, UserChefChallengeRecipeDao, UserCookSpotDao, UserCustomizationDao,
               UserCustomizationSpotDao, UserDataDao, UserEventChallengeRecipeDao, UserEventRecordDao, UserEventSeatDao,
               UserFBInviteRewardDao, UserFirstOpenDao, UserIngredientDao, UserPlayerSkillDao, UserRecipeDao, UserRefundDao,
               UserShopGachaDao, UserShopSlotDao, UserStarterPackDao, UserStatsDao, UserStoreProductDao, UserTagDao,
               UserToolDao, UserToolSpotDao, UserTriggerEventDao, UserTutorialDao>();
    }

    // The comma fold calls GetAll on one DAO after another in the order given. The returned
    // sequences are dropped without being walked, so the restart has to happen inside the GetAll
    // call itself.
    template <class... Daos>
    static void Reload() {
        (static_cast<void>(Daos::GetAll()), ...);
    }

    // Must stay above database: members are built in declaration order and database is opened from
    // dir.Path(). Destruction runs the other way, so the database is gone before the directory
    // object is.
    ZUV::Testing::TempDir dir;
    ZUV::Testing::UserDatabase database;
};

// Two new rows get consecutive ids, each handed back to its entity and cached under it.
template <class Dao, class Key>
void ExpectRowIdsHandedBack(Key (Dao::EntityType::*key)() const) {
    // Expects an empty table, since the ids are compared with 1 and 2. Neither entity is given a
    // key, so a matching id can only have come from Create.
    typename Dao::EntityType first, second;
    Dao::Create(first);
    Dao::Create(second);
    EXPECT_EQ((first.*key)(), 1);
    EXPECT_EQ((second.*key)(), 2);
    // The DAOs have two shapes of cache. Where Find accepts an integer, the second row is looked
    // up under its id 2; otherwise the cache has no lookup by id and only Cached() can be asked.
    // The test depends on Dao, so the branch that doesn't fit is never instantiated and needn't
    // compile.
    if constexpr (requires { Dao::Cache().Find(2); }) EXPECT_NE(Dao::Cache().Find(2), nullptr);
    else EXPECT_NE(Dao::Cache().Cached(), nullptr);
}

// The caller's key comes back unchanged; a second row for it fails and leaves the cache and
// the unit of work as they were.
template <class Dao, class Key>
void ExpectCallerKeyKept(Key (Dao::EntityType::*key)() const, void (Dao::EntityType::*setKey)(Key),
                         ZUV::Testing::UserDatabase& database) {
    // Both entities get key 5, which differs from the row id 1 a first insert would get. A DAO
    // that overwrote the key with the row id would therefore show up at once.
    typename Dao::EntityType entity, duplicate;
    (entity.*setKey)(5);
    Dao::Create(entity);
    EXPECT_EQ((entity.*key)(), 5);
    // Kept for the comparison after the failed Create. That comparison is by pointer, so even a
    // replacement record with equal values would count as a change.
    const auto cached = Dao::Cache().Find(5);
    // A failed ASSERT returns from this helper only, so the loop over the tables still goes on to
    // the next case.
    ASSERT_NE(cached, nullptr);
    (duplicate.*setKey)(5);
    // The first row is already in the table because Create doesn't wait for a commit. Any
    // exception type is accepted here; what matters is the state checked afterwards.
    EXPECT_ANY_THROW(Dao::Create(duplicate));
    EXPECT_EQ(Dao::Cache().Find(5), cached);
    // An entry left in Inserted() would be tried again by the next Commit, which would then fail
    // far from the call that caused it.
    EXPECT_TRUE(database.unitOfWork->Inserted().Empty());
}

// Covers the tables whose key is either the row id or a value set by the caller. Tutorials and
// invite rewards behave differently and have tests of their own.
TEST_F(PlayerDaoTablesTest, CreateHandsBackWhatEachTableSays) {
    using namespace ZUV::Business;
    // Wrapping the check in a std::function lets calls with different DAO and key types sit in one
    // vector.
    struct Case {
        const char* table;
        std::function<void()> check;
    };
    // A table appears in one case only. That matters for the row id checks, which need an empty
    // table, and it makes the order of the cases irrelevant. A new DAO needs an entry here and one
    // in the fixture's Reload list.
    const std::vector<Case> cases = {
        {"user_data", [] { ExpectRowIdsHandedBack<UserDataDao>(&UserData::UserId); }},
        {"user_stats", [] { ExpectRowIdsHandedBack<UserStatsDao>(&UserStats::UserStatsId); }},
        {"user_first_open", [] { ExpectRowIdsHandedBack<UserFirstOpenDao>(&UserFirstOpen::UserFirstOpenId); }},
        {"user_tool_spot", [] { ExpectRowIdsHandedBack<UserToolSpotDao>(&UserToolSpot::UserToolSpotId); }},
        {"user_refund", [] { ExpectRowIdsHandedBack<UserRefundDao>(&UserRefund::UserRefundId); }},
        {"user_event_challenge_recipe",
         [] { ExpectRowIdsHandedBack<UserEventChallengeRecipeDao>(&UserEventChallengeRecipe::UserEventChallengeRecipeId); }},
        {"user_shop_slot", [] { ExpectRowIdsHandedBack<UserShopSlotDao>(&UserShopSlot::UserShopSlotId); }},
        {"user_starter_pack", [] { ExpectRowIdsHandedBack<UserStarterPackDao>(&UserStarterPack::UserStarterPackId); }},
        {"user_achievement", [] { ExpectRowIdsHandedBack<UserAchievementDao>(&UserAchievement::AchievementId); }},
        {"user_customization_spot",
         [] { ExpectRowIdsHandedBack<UserCustomizationSpotDao>(&UserCustomizationSpot::UserCustomizationSpotId); }},
        {"user_recipe", [&] { ExpectCallerKeyKept<UserRecipeDao>(&UserRecipe::RecipeId, &UserRecipe::SetRecipeId, database); }},
        {"user_cook_spot", [&] { ExpectCallerKeyKept<UserCookSpotDao>(&UserCookSpot::Spot, &UserCookSpot::SetSpot, database); }},
        {"user_tool", [&] { ExpectCallerKeyKept<UserToolDao>(&UserTool::ToolId, &UserTool::SetToolId, database); }},
        {"user_ingredient",
         [&] { ExpectCallerKeyKept<UserIngredientDao>(&UserIngredient::IngredientId, &UserIngredient::SetIngredientId, database); }},
        {"user_player_skill",
         [&] {
             ExpectCallerKeyKept<UserPlayerSkillDao>(&UserPlayerSkill::PlayerSkillId, &UserPlayerSkill::SetPlayerSkillId,
                                                     database);
         }},
        {"user_buff", [&] { ExpectCallerKeyKept<UserBuffDao>(&UserBuff::BuffId, &UserBuff::SetBuffId, database); }},
        {"user_tag", [&] { ExpectCallerKeyKept<UserTagDao>(&UserTag::TagId, &UserTag::SetTagId, database); }},
        {"user_chef_challenge_recipe",
         [&] {
             ExpectCallerKeyKept<UserChefChallengeRecipeDao>(&UserChefChallengeRecipe::Slot,
                                                             &UserChefChallengeRecipe::SetSlot, database);
         }},
        {"user_event_seat", [&] { ExpectCallerKeyKept<UserEventSeatDao>(&UserEventSeat::Seat, &UserEventSeat::SetSeat, database); }},
        {"user_event_record",
         [&] { ExpectCallerKeyKept<UserEventRecordDao>(&UserEventRecord::EventId, &UserEventRecord::SetEventId, database); }},
        {"user_trigger_event",
         [&] {
             ExpectCallerKeyKept<UserTriggerEventDao>(&UserTriggerEvent::TriggerEventId, &UserTriggerEvent::SetTriggerEventId,
                                                      database);
         }},
        {"user_shop_gacha",
         [&] { ExpectCallerKeyKept<UserShopGachaDao>(&UserShopGacha::ShopGachaId, &UserShopGacha::SetShopGachaId, database); }},
        {"user_store_product",
         [&] {
             ExpectCallerKeyKept<UserStoreProductDao>(&UserStoreProduct::StoreProductId, &UserStoreProduct::SetStoreProductId,
                                                      database);
         }},
        {"user_customization",
         [&] {
             ExpectCallerKeyKept<UserCustomizationDao>(&UserCustomization::CustomizationId,
                                                       &UserCustomization::SetCustomizationId, database);
         }},
    };
    for (const Case& c : cases) {
        // The helpers are shared, so a failure inside them points to the same line for many
        // tables. The trace adds the table name that tells them apart.
        SCOPED_TRACE(c.table);
        c.check();
    }
}

// Here the id and the cache key differ: the row id is handed back to the entity, but the record is
// found by its tutorial name.
TEST_F(PlayerDaoTablesTest, TutorialRowsAreCachedByName) {
    ZUV::Business::UserTutorial first, second;
    first.SetTutorialName("IntroDialog");
    second.SetTutorialName("IntroDialog2");
    second.SetRequireTutorialName("IntroDialog");
    UserTutorialDao::Create(first);
    UserTutorialDao::Create(second);
    EXPECT_EQ(second.UserTutorialId(), 2);
    // Stops the test before the next line would follow a null pointer. That line reads the id from
    // the cached record, so the id must have reached the record as well as the entity.
    ASSERT_NE(UserTutorialDao::Cache().Find("IntroDialog2"), nullptr);
    EXPECT_EQ(UserTutorialDao::Cache().Find("IntroDialog2")->UserTutorialId, 2);
}

TEST_F(PlayerDaoTablesTest, InviteRewardCreateAssignsTheStateBackThroughItsSetter) {
    ZUV::Business::UserFBInviteReward reward;
    reward.SetInviteCount(3);
    std::vector<std::string> raised;
    // Subscribing after SetInviteCount means that the list holds only what Create itself raises.
    reward.PropertyChanged.Subscribe([&](const std::string& name) { raised.push_back(name); });
    UserFBInviteRewardDao::Create(reward);
    // InviteState notifies on every set, so assigning it back is visible even if the value didn't
    // change. The comparison also rules out a second notification, for example one for
    // InviteCount.
    EXPECT_EQ(raised, std::vector<std::string>{"InviteState"});
    EXPECT_EQ(reward.InviteCount(), 3);
    // The cache key is the invite count 3 and not a row id, which would be 1 for the first row.
    EXPECT_NE(UserFBInviteRewardDao::Cache().Find(3), nullptr);
}

TEST_F(PlayerDaoTablesTest, FirstOpenRowsCreatedOneByOneAndSavedOneCommitAtATime) {
    std::vector<ZUV::Business::UserFirstOpen> rows(3);
    const char* types[] = {"firstopen_a", "firstopen_b", "firstopen_c"};
    for (int i = 0; i < 3; ++i) {
        rows[i].SetStatsType(types[i]);
        UserFirstOpenDao::Create(rows[i]);
    }
    // Two separate commits show that the unit of work takes new updates after it has committed
    // once. rows[1] is never saved, so its opened stays 0 between two rows that become 1.
    rows[0].SetOpened(true);
    UserFirstOpenDao::Save(rows[0]);
    database.unitOfWork->Commit();
    rows[2].SetOpened(true);
    UserFirstOpenDao::Save(rows[2]);
    database.unitOfWork->Commit();
    EXPECT_EQ(ReadBack(database.file, "SELECT user_first_open_id, stats_type, opened FROM user_first_open"),
              (Rows{{"1", "firstopen_a", "1"}, {"2", "firstopen_b", "0"}, {"3", "firstopen_c", "1"}}));
}

TEST_F(PlayerDaoTablesTest, PlayerDatesReadBackInWholeSeconds) {
    ZUV::Business::UserData player;
    // The stored text ends at 09 without the .750, yet the reloaded time still has to equal
    // signOut. The fraction must therefore play no part in that equality.
    const auto signOut = Tavlek::Data::ParseDateTime("2024-05-06 07:08:09.750");
    player.SetSignOutTime(signOut);
    player.SetLaunchTime(Tavlek::Data::ParseDateTime("2023-12-31 23:59:59"));
    UserDataDao::Create(player);
    // Reconnecting before the read makes the values come from the file through a newly opened
    // connection.
    database.service.Disconnect();
    ASSERT_TRUE(database.service.Connect());

    const auto players = UserDataDao::GetAll();
    const auto reloaded = *players.begin();
    EXPECT_EQ(reloaded->SignOutTime(), signOut);
    EXPECT_EQ(ReadBack(database.file, "SELECT launch_time, sign_out_time FROM user_data"),
              (Rows{{"2023-12-31 23:59:59", "2024-05-06 07:08:09"}}));
}

// Whether the unit of work refuses the second row (the first waits for its update) or the
// insert fails on the key, the cached record keeps its values and so does the file.
TEST_F(PlayerDaoTablesTest, RefusedCreateLeavesTheCachedValuesAsTheyWere) {
    // The duplicate carries level 9, a value the tool never has, so any leak from the refused
    // entity into the cache or the file is easy to recognise.
    ZUV::Business::UserTool tool, duplicate;
    tool.SetToolId(1);
    tool.SetLevel(2);
    UserToolDao::Create(tool);
    duplicate.SetToolId(1);
    duplicate.SetLevel(9);
    // The first pass saves level 3 and leaves it pending, so Create meets a queued update for key
    // 1. The second pass saves level 4 and commits first, so nothing is pending and the insert
    // itself hits the existing key.
    for (const bool waitingForUpdate : {true, false}) {
        SCOPED_TRACE(waitingForUpdate ? "refused by the unit of work" : "refused by the key");
        tool.SetLevel(waitingForUpdate ? 3 : 4);
        UserToolDao::Save(tool);
        if (!waitingForUpdate) database.unitOfWork->Commit();
        EXPECT_ANY_THROW(UserToolDao::Create(duplicate));
        EXPECT_EQ(UserToolDao::Cache().Find(1)->Level, tool.Level());
        // In the first pass this commit writes the pending level 3, which proves that the refused
        // Create didn't drop the queued update. In the second pass level 4 is already in the file.
        database.unitOfWork->Commit();
        EXPECT_EQ(ReadBack(database.file, "SELECT level FROM user_tool"), (Rows{{std::to_string(tool.Level())}}));
    }
}

// Follows a failed Create with ordinary work. If the duplicate were still queued, the Commit below
// would try to insert key 1 again and the later rows would suffer for it.
TEST_F(PlayerDaoTablesTest, FailedCreateLeavesNothingPendingForLaterCommits) {
    ZUV::Business::UserTool tool, duplicate, other;
    tool.SetToolId(1);
    UserToolDao::Create(tool);
    duplicate.SetToolId(1);
    EXPECT_ANY_THROW(UserToolDao::Create(duplicate));

    other.SetToolId(2);
    UserToolDao::Create(other);
    tool.SetLevel(4);
    UserToolDao::Save(tool);
    database.unitOfWork->Commit();
    // Row 1 has the saved level 4, and row 2 has the 0 of an entity whose level was never set.
    EXPECT_EQ(ReadBack(database.file, "SELECT tool_id, level FROM user_tool"), (Rows{{"1", "4"}, {"2", "0"}}));
}

}  // namespace
