/*
 * Starts the whole game against a test backend that announces an event, and checks what the
 * announcement does to the player's data in memory and in the user database. A test clears the
 * log, starts the game and pumps frames until the log tells that the event reply was handled; only
 * then is the service worth reading. Stored rows are compared after a pause, which makes the game
 * write its state. A player able to enter the event needs two starts, because the first one
 * creates the user file that is edited between them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/services/SC.h"
#include "events/ServerEventService.h"
#include "platform/http/HttpClient.h"
#include "rules/UserService.h"
#include "tests/support/StartupFixture.h"
#include "tests/support/CannedReplies.h"
#include "tests/support/TestBackend.h"
#include "tests/support/ZoneGuard.h"

namespace {

using ZUV::Services::UserService;

// The event's window surrounds the reply's server time: it began 100000 seconds before 1785000000
// and ends 600000 seconds after it, so the event counts as running whatever the device clock says.
std::string EventReply(int eventId) {
    return R"({"error_code":0,"data":{"server_time":1785000000,"event_list":[{"event_id":)" + std::to_string(eventId) +
           R"(,"start_buy_time":1784900000,"end_time":1785600000,"version":""}]}})";
}

// The real start-up against the test backend, with the game's own HTTP client.
class ServerEventStartupTest : public ZuvTest::StartupFixture {
protected:
    ServerEventStartupTest() { UseBackend(backend.BaseUrl()); }
    // The base URL is static state of the client and outlives the fixture, so it is cleared before
    // the backend it points to goes away.
    ~ServerEventStartupTest() override { Engine::HttpClient::SetBaseUrl(""); }

    static std::shared_ptr<UserService> Service() { return Tavlek::SC::Resolve<UserService>(); }

    // Frames, with a little real time for the sockets, until the event reply has been handled.
    void StartAndWaitForEvent() {
        // A test may come here twice; a finish line left from the first start would end the loop
        // before the second reply arrived.
        log.Clear();
        StartGame();
        // At least a millisecond passes in each of the 3000 rounds, so a backend that stays silent
        // ends in the failed assertion below after some seconds instead of hanging the test.
        for (int i = 0; i < 3000 && !log.Has(Engine::LogType::Log, "Request Finished"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        ASSERT_TRUE(log.Has(Engine::LogType::Log, "Request Finished Successfully!"));
        Frames(2);
    }
    // A second start at diner level 5 with an oven, so that two seats open and oven dishes can be asked.
    void RestartAtTheEventLevel() {
        // The game has to stop before its file is edited, or its next commit could write the old
        // values over the new ones.
        Engine::Application::Quit();
        // Level 5 is the one at which an event opens; tool 301 is the oven that the dishes of the
        // event ask for.
        ZUV::Testing::WriteDatabase(UserFile(),
                                    "UPDATE user_data SET diner_level = 5; "
                                    "UPDATE user_tool SET is_unlocked = 1 WHERE tool_id = 301");
        Relaunch();
        StartAndWaitForEvent();
    }
    // A pause commits the running state, so StoredRows sees what the service holds at that moment;
    // without it the file shows the last commit.
    void Pause() { Engine::Application::SetPaused(true); }
    // The content the next start copies, with `sql` run on it.
    void AddContent(const std::string& sql) {
        // The old copy has to go first, because copy_file refuses an existing target. Starting
        // from the source file also means that content added by an earlier call does not pile up.
        const auto file = *assets / "app.gamedata";
        std::filesystem::remove(file);
        std::filesystem::copy_file(std::filesystem::path(ZUV_ASSETS_DIR) / "app.gamedata", file);
        ZUV::Testing::WriteDatabase(file, sql);
    }
    // Values come back as text, whatever the column's type, so numbers are compared through
    // std::to_string.
    std::vector<std::vector<std::string>> StoredRows(const std::string& sql) {
        return ZUV::Testing::ReadBack(UserFile(), sql);
    }

    // Must stay declared before the backend, which is built from this path and destroyed first.
    ZuvTest::CannedReplies replies;
    ZuvTest::TestBackend backend{replies.Path()};
};

TEST_F(ServerEventStartupTest, AnAnnouncedEventIsActivatedSeatedAndStoredOnce) {
    StartAndWaitForEvent();
    // A new player knows the event but cannot enter it yet.
    EXPECT_EQ(Service()->UserData()->ServerEventId(), 1);
    EXPECT_FALSE(Service()->HasServerEvent());
    const auto requests = backend.Requests();
    // The event query is the second of the start's two requests, hence the index 1 below.
    ASSERT_EQ(requests.size(), 2u);
    // A release asks the release stage.
    EXPECT_EQ(requests[1].path, "/event/1_0_0/");
    // The data field is itself a string holding JSON, which is why its quotes arrive escaped.
    EXPECT_EQ(requests[1].body, R"({"data":"{\"game_code\":\"zuv\",\"platform\":\"android\"}"})");

    RestartAtTheEventLevel();
    const auto service = Service();
    const auto& data = *service->UserData();
    ASSERT_TRUE(service->HasServerEvent());
    EXPECT_TRUE(service->HasServerEventInfo());
    ASSERT_TRUE(data.NextEventReward());
    EXPECT_EQ(data.NextEventReward()->Level(), 1);
    EXPECT_EQ(data.EventPackEventId(), 1);
    // 604800 seconds are 7 days of 86400; the countdown has not begun to run down yet.
    EXPECT_EQ(data.EventPackRemainTime(), 604800);
    for (int seat : {1, 2}) {
        const auto userSeat = service->GetUserEventSeat(seat);
        EXPECT_EQ(userSeat->ActionType(), "Active") << seat;
        ASSERT_TRUE(userSeat->EventQuest()) << seat;
        EXPECT_EQ(userSeat->EventQuest()->Difficulty(), 1) << seat;
        const auto first = service->GetUserEventChallengeRecipe(seat, 1);
        ASSERT_TRUE(first->EventChallengeRecipe()) << seat;
        EXPECT_EQ(first->EventChallengeRecipe()->ChefChallengeType(), "EventDish");
        // An oven dish of the event: the player has an oven now.
        EXPECT_TRUE(first->RecipeId() == 41 || first->RecipeId() == 42) << first->RecipeId();
    }
    EXPECT_NE(service->GetUserEventSeat(1)->GuestId(), service->GetUserEventSeat(2)->GuestId());
    // The third seat is still locked at level 5; DinerLevelUpEventTest shows it opening at level
    // 7.
    EXPECT_EQ(service->GetUserEventSeat(3)->ActionType(), "Cooldown");

    Pause();
    const auto seats = StoredRows(
        "SELECT action_type, event_id, event_quest_id, guest_id FROM user_event_seat "
        "WHERE seat IN (1, 2) ORDER BY seat");
    ASSERT_EQ(seats.size(), 2u);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const auto seat = service->GetUserEventSeat(static_cast<int>(i) + 1);
        EXPECT_EQ(seats[i], (std::vector<std::string>{"Active", "1", std::to_string(seat->EventQuestId()),
                                                      std::to_string(seat->GuestId())}));
    }
    EXPECT_EQ(StoredRows("SELECT DISTINCT event_quest_id FROM user_event_challenge_recipe WHERE seat = 1")[0][0],
              std::to_string(service->GetUserEventSeat(1)->EventQuestId()));
    EXPECT_EQ(StoredRows("SELECT event_id, event_reward_level FROM user_event_record"),
              (std::vector<std::vector<std::string>>{{"1", "0"}}));

    // The same event at the next start changes nothing.
    const auto before = StoredRows("SELECT * FROM user_event_seat ORDER BY seat");
    // Whole rows are compared, so a guest, quest or dish drawn anew would show in whichever column
    // it changed.
    const auto slotsBefore = StoredRows("SELECT * FROM user_event_challenge_recipe ORDER BY seat, slot");
    Relaunch();
    StartAndWaitForEvent();
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "reset event point/event seat"));
    Pause();
    EXPECT_EQ(StoredRows("SELECT * FROM user_event_seat ORDER BY seat"), before);
    EXPECT_EQ(StoredRows("SELECT * FROM user_event_challenge_recipe ORDER BY seat, slot"), slotsBefore);
}

// The player leaves event 1 with 25 points at reward level 2. Event 2 must first save that level
// in event 1's record and then start from zero, which gives the records 1 with level 2 and 2 with
// level 0.
TEST_F(ServerEventStartupTest, ANewerEventKeepsTheRecordAndResetsPointsAndSeats) {
    StartAndWaitForEvent();
    RestartAtTheEventLevel();
    Engine::Application::Quit();
    ZUV::Testing::WriteDatabase(UserFile(),
                                "UPDATE user_data SET user_event_point = 25, current_event_reward_level = 2");
    // The announced id needs content to match: the event's row, and a first reward that
    // NextEventReward can find. No pack is added, and the pack's event id is expected to be 0
    // below.
    AddContent(
        "INSERT INTO server_event (event_id, festival_type) VALUES (2, 1);"
        "INSERT INTO event_reward (event_id, level, require_event_point, reward_group) VALUES (2, 1, 30, 50)");
    backend.SetReply("event.json", EventReply(2));
    Relaunch();
    StartAndWaitForEvent();

    const auto service = Service();
    const auto& data = *service->UserData();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "reset event point/event seat"));
    EXPECT_EQ(data.ServerEventId(), 2);
    EXPECT_EQ(data.UserEventPoint(), 0);
    EXPECT_EQ(data.CurrentEventRewardLevel(), 0);
    EXPECT_EQ(data.EventPackEventId(), 0);
    ASSERT_TRUE(data.NextEventReward());
    EXPECT_EQ(data.NextEventReward()->EventId(), 2);
    for (int seat : {1, 2}) {
        EXPECT_EQ(service->GetUserEventSeat(seat)->EventId(), 2) << seat;
        EXPECT_EQ(service->GetUserEventSeat(seat)->ActionType(), "Active") << seat;
        EXPECT_EQ(service->GetUserEventSeat(seat)->Sequence(), 1) << seat;
    }
    Pause();
    EXPECT_EQ(StoredRows("SELECT event_id, event_reward_level FROM user_event_record ORDER BY event_id"),
              (std::vector<std::vector<std::string>>{{"1", "2"}, {"2", "0"}}));
}

// A headless start runs its frames far ahead of real time; a backend that takes 1.5 s to
// answer is still within the 10 s it is given.
TEST_F(ServerEventStartupTest, ASlowBackendIsWaitedForInRealTimeByAHeadlessStart) {
    backend.SetDelay("server_time.txt", 1500);
    backend.SetDelay("event.json", 1500);
    StartGame();
    for (int i = 0; i < 20000 && !log.Has(Engine::LogType::Log, "Request Finished"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A step advances the game by 0.25 s while about a millisecond really passes. Forty steps
        // use up 10 game seconds, so a time limit counted in game time would expire long before
        // the 1.5 s reply.
        Engine::Application::Step(0.25);
    }
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "UpdateManager - request UTCTimeStamp finished successfully!"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Request Finished Successfully!"));
    EXPECT_EQ(Service()->UserData()->ServerEventId(), 1);
}

TEST_F(ServerEventStartupTest, TheWeekendPacksFollowTheServersDayOnceTheEventInformationArrives) {
    // The reply's server time is Saturday 25 July 2026, 17:20 UTC, whatever day the device has.
    const ZUV::Testing::ZoneGuard zone("UTC0");
    StartAndWaitForEvent();
    const auto& data = *Service()->UserData();
    EXPECT_TRUE(data.WeekendPackInited());
    // 1785110400 is Monday 27 July, 00:00 UTC. The difference of 110400 seconds is the 6 h 40 min
    // left of Saturday plus the 24 hours of Sunday.
    const std::int64_t untilMonday = 1785110400 - 1785000000;
    EXPECT_LE(data.WeekendPackRemainTime(), untilMonday);
    EXPECT_GE(data.WeekendPackRemainTime(), untilMonday - 10);  // the seconds the start took
}

TEST_F(ServerEventStartupTest, WithTheBackendGoneTheGameStartsWithoutAnEvent) {
    // The request still counts as finished, so the wait succeeds; the failure shows first when the
    // body yields no dictionary.
    backend.SetReply("event.json", "<html>maintenance</html>", 503);
    StartAndWaitForEvent();
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Event service dict is null"));
    EXPECT_EQ(Service()->UserData()->ServerEventId(), 0);
    EXPECT_FALSE(Service()->ServerEventService()->ActiveEventInfo());
}

}  // namespace
