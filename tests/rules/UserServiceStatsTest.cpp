/*
 * Checks the statistics that the user service reports and stores. A sink set in SetUp takes the
 * place of the event receiver and collects each event as a name with an optional value, while the
 * stored side is read back from the database by SQL. Changes reach the file at a commit, so tests
 * commit, or call a method that does, before they read it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/services/ApplicationDetails.h"
#include "rules/TrackEventService.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using Event = std::pair<std::string, std::optional<std::string>>;

class UserServiceStatsTest : public ZuvTest::UserServiceFixture {
protected:
    void SetUp() override {
        UserServiceFixture::SetUp();
        // The value arrives as a pointer, and null means an event without a value. The text is
        // copied, so the list does not depend on the pointer after the call.
        Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink(
            [this](const std::string& name, const std::string* value) {
                events.emplace_back(name, value ? std::optional<std::string>(*value) : std::nullopt);
            });
    }
    std::vector<Event> events;
};

TEST_F(UserServiceStatsTest, TrackStatsFillsThePlaceholdersOfTheVocabulary) {
    struct Case {
        const char* statsType;
        const char* value;
        Event sent;
    };
    // {0} becomes 12 and {1} becomes 7, the two arguments passed below. A name without
    // placeholders ignores them, and a name outside the vocabulary is sent with its braces
    // untouched.
    const Case cases[] = {
        {"buy_tool_{0}", "", {"buy_tool_12", std::nullopt}},
        {"buy_tool_{0}", "3", {"buy_tool_12", "3"}},
        {"cook", "", {"cook", std::nullopt}},
        {"buy_playerskill_{0}_{1}", "", {"buy_playerskill_12_7", std::nullopt}},
        {"not_ours_{0}", "", {"not_ours_{0}", std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statsType);
        // Emptied for each case, so comparing the complete list also proves that exactly one event
        // was sent.
        events.clear();
        service->TrackStats(c.statsType, c.value, "12", "7");
        EXPECT_EQ(events, std::vector<Event>{c.sent});
    }
}

TEST_F(UserServiceStatsTest, FirstOpeningIsReportedOnceAndReachesTheFile) {
    service->TrackFirstOpenStats("firstopen_shop");
    service->TrackFirstOpenStats("firstopen_shop");
    service->TrackFirstOpenStats("firstopen_nothing");
    // One event from three calls: the repeated opening and the unknown name send nothing.
    EXPECT_EQ(events, (std::vector<Event>{{"firstopen_shop", "1"}}));
    service->CommitDatabase();
    EXPECT_EQ(Stored("SELECT SUM(opened) FROM user_first_open"), "1");
    EXPECT_EQ(Stored("SELECT opened FROM user_first_open WHERE stats_type = 'firstopen_shop'"), "1");
}

TEST_F(UserServiceStatsTest, FirstOpenStatisticsSwitchedOffChangeNothing) {
    auto& details = *Tavlek::ApplicationDetails::CurrentDetails();
    details.EnableFirstOpenStats = false;
    service->TrackFirstOpenStats("firstopen_shop");
    // The details are reached through a static call, so a switch left off could carry over into
    // other tests.
    details.EnableFirstOpenStats = true;
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(service->GetUserFirstOpen("firstopen_shop")->Opened());
}

TEST_F(UserServiceStatsTest, CountersAndFlagsOfTheStatisticsRow) {
    service->AddLevelDishCount();
    service->AddLevelDishCount();
    service->UpdateWinFoodQuizCount();
    // Called twice but stored as 1, because it is a flag; the dish count, also raised twice, is
    // stored as 2.
    service->UpdateUsedCheat();
    service->UpdateUsedCheat();
    service->UpdateHighRatingButtonClicked();
    service->UpdateFacebookButtonShown();  // commits both
    EXPECT_EQ(ZUV::Testing::ReadBack(UserFile(), "SELECT level_dish_count, win_food_quiz_count, used_cheat, "
                                                 "high_rating_button_clicked, facebook_button_shown FROM user_stats")[0],
              (std::vector<std::string>{"2", "1", "1", "1", "1"}));
    service->ResetLevelDishCount();
    service->UpdateFacebookShared();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "FacebookShared: True"));
    // The two columns are joined as text: a dish count reset to 0 and a shared flag of 1 give
    // "01".
    EXPECT_EQ(Stored("SELECT level_dish_count || facebook_shared FROM user_stats"), "01");
}

}  // namespace
