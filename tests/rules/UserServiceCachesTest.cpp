#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/services/SC.h"
#include "rules/TrackEventService.h"
#include "rules/UserService.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/UserDatabase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class UserServiceCachesTest : public ::testing::Test {
protected:
    ZUV::Testing::TempDir folder;
    ZUV::Testing::UserDatabase database{folder.Path()};
    ZuvTest::LogCapture log;
    ZUV::Services::UserService service;
};

TEST_F(UserServiceCachesTest, RepeatedTextNameKeepsTheFirstRowWithOneWarningPerExtraRow) {
    for (int i = 0; i < 2; ++i)
        database.Connection().Execute(
            "INSERT INTO ui_text (ui_text_name) SELECT ui_text_name FROM ui_text ORDER BY rowid LIMIT 1");
    const auto& texts = service.UITextDict();
    const auto& first = texts.Values().front();
    EXPECT_EQ(texts.Find(std::string(first->UITextName())), first);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Duplicated UIText - " + std::string(first->UITextName())), 2u);
    EXPECT_EQ(&service.UITextDict(), &texts);
}

TEST_F(UserServiceCachesTest, PlayerRowsAreMadeOnceAndKept) {
    const auto data = service.UserData();
    const auto stats = service.UserStats();
    EXPECT_EQ(service.UserData(), data);
    EXPECT_EQ(service.UserStats(), stats);
    EXPECT_EQ(service.UserStarterPack(), nullptr);
    EXPECT_EQ(ZUV::Testing::ReadBack(database.file, "SELECT COUNT(*) FROM user_data")[0][0], "1");
    EXPECT_EQ(ZUV::Testing::ReadBack(database.file, "SELECT COUNT(*) FROM user_stats")[0][0], "1");
    EXPECT_TRUE(data->HasDailyBonus());
    ASSERT_NE(data->CurrentDinerLevel(), nullptr);
    EXPECT_EQ(data->CurrentDinerLevel()->Level(), 1);
}

TEST_F(UserServiceCachesTest, TryResolvedServiceIsAskedAgainUntilFoundAndThenKept) {
    Tavlek::SC::RegisterSingleton<ZUV::Services::TrackEventService>(nullptr);
    EXPECT_EQ(service.TrackEventService(), nullptr);
    const auto found = std::make_shared<ZUV::Services::TrackEventService>();
    Tavlek::SC::RegisterSingleton(found);
    EXPECT_EQ(service.TrackEventService(), found);
    Tavlek::SC::RegisterSingleton(std::make_shared<ZUV::Services::TrackEventService>());
    EXPECT_EQ(service.TrackEventService(), found);
}

}  // namespace
