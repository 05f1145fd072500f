/*
 * Tests how the UpdateManager learns the current time and what it does with it: counting down
 * timers, applying time spent away and running update jobs. The first group sends single time
 * requests, against a scripted transport and then a real local server, and compares each reply
 * with the server time or the device clock. The second group starts the whole game on a virtual
 * clock and takes it through quitting, restarting, pausing and resuming. The wall clock and the
 * HTTP settings are static, so the fixtures set them up before a request and restore the clock
 * afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/views/BaseView.h"
#include "core/services/SC.h"
#include "core/UpdateManager.h"
#include "data/DateTime.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/http/CurlHttpTransport.h"
#include "platform/http/FakeHttpTransport.h"
#include "platform/http/HttpClient.h"
#include "rules/UserService.h"
#include "tests/data/DataTestSupport.h"
#include "tests/platform/HttpTestSupport.h"
#include "tests/platform/LocalHttpServer.h"
#include "tests/platform/RawSocket.h"
#include "tests/support/NamedCase.h"
#include "tests/support/StartupFixture.h"

namespace {

using Answer = Engine::FakeHttpTransport::Answer;
using Tavlek::Data::DateTime;
using ZUV::Managers::UpdateManager;
using ZuvTest::PrintTo;

constexpr std::int64_t kStart = 1785000000;  // where the device clock starts

// Replies arrive as local date-times while the tests reckon in Unix seconds, so these two helpers
// convert each way. The result of ToLocal is dereferenced unchecked, so Local is meant for times
// that can be converted.
DateTime Local(std::int64_t unixSeconds) { return Tavlek::Data::FromCivil(*Engine::WallClock::ToLocal(unixSeconds)); }
std::int64_t Unix(DateTime local) { return UpdateManager::DateTimeToUnixTimestamp(local); }

// Every server-time reply, with the device clock at the moment it arrived.
struct Replies {
    struct Reply {
        DateTime time;
        DateTime deviceNow;
    };
    // The callback reads the device clock at the moment of the reply, so a fallback to that clock
    // can be compared exactly. It captures this, so the Replies object has to outlive the request.
    UpdateManager::ServerTimeCallback Record() {
        return [this](DateTime time) { got.push_back({time, Tavlek::Data::NowLocal()}); };
    }
    std::vector<Reply> got;
};

class ServerTimeTest : public HttpTest::HttpFixture {
protected:
    // The device clock now moves with the fixture's clock, starting at kStart. It is static, so
    // the destructor returns it to system time for later tests.
    ServerTimeTest() { Engine::WallClock::Follow(clock, kStart); }
    ~ServerTimeTest() override { Engine::WallClock::UseSystemTime(); }
    Replies replies;
    ZuvTest::LogCapture log;
};

struct OutcomeCase {
    const char* name;
    Answer answer;
    std::optional<std::int64_t> serverTime;  // nothing: the device clock
    Engine::LogType type;
    const char* logged;  // nothing: no line of the request at all
    double seconds;      // until the reply, within a frame
};

class ServerTimeOutcomeTest : public ServerTimeTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ServerTimeOutcomeTest, EndsInOneReplyOfTheServerOrTheDeviceClock) {
    const OutcomeCase& c = GetParam();
    auto fake = std::make_shared<Engine::FakeHttpTransport>();
    fake->Script("https://backend.test/", c.answer);
    Engine::HttpClient::SetTransport(fake);
    Engine::HttpClient::SetBaseUrl("https://backend.test");
    HttpTest::TimeOutsOnTheVirtualClock();
    Frame();
    UpdateManager::GetServerDateTime(replies.Record());
    // Twelve seconds is longer than the 10 s total timeout, so even the silent server has been
    // given up on, and a second reply would be counted below.
    Engine::Application::RunFor(12);

    ASSERT_EQ(replies.got.size(), 1u);
    const auto& reply = replies.got[0];
    EXPECT_EQ(reply.time, c.serverTime ? Local(*c.serverTime) : reply.deviceNow);
    // The device clock started at kStart, so its distance from there is the time the reply took:
    // about 10 s for a silent server, 5 s for one that cannot be reached.
    EXPECT_NEAR(static_cast<double>(Unix(reply.deviceNow) - kStart), c.seconds, 1.0);
    const std::string prefix = "UpdateManager - request UTCTimeStamp ";
    if (c.logged) EXPECT_TRUE(log.Has(c.type, prefix + c.logged));
    else EXPECT_FALSE(log.Has(c.type, prefix));
    ASSERT_EQ(fake->Requests().size(), 1u);
    const Engine::HttpRequest& request = fake->Requests()[0];
    EXPECT_EQ(request.method, Engine::HttpMethod::Get);
    EXPECT_EQ(request.url, "https://backend.test/1_0_0/");
    EXPECT_EQ(request.connectTimeout, 5);
    EXPECT_EQ(request.totalTimeout, 10);
}

// The body decides, not the status: digits in a 503 reply count, with white space around them
// allowed, while trailing text, an empty body or a number beyond 64 bits gives the device clock.
// The two year cases lie one day outside years 1 to 9999, more than a time zone offset can make
// up. They are logged as successful requests, yet the device clock still answers.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ServerTimeOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Digits", Answer::Respond(200, "1785000042"), 1785000042, Engine::LogType::Log,
                    "finished successfully!\n1785000042 UTCTimeStamp:1785000042", 0},
        OutcomeCase{"DigitsWithAServerError", Answer::Respond(503, " 1700000000\n"), 1700000000, Engine::LogType::Log,
                    "finished successfully!\n 1700000000\n UTCTimeStamp:1700000000", 0},
        OutcomeCase{"NegativeDigits", Answer::Respond(200, "-86400"), -86400, Engine::LogType::Log,
                    "finished successfully!", 0},
        OutcomeCase{"NotANumber", Answer::Respond(200, "oops"), std::nullopt, Engine::LogType::Log, nullptr, 0},
        OutcomeCase{"EmptyBody", Answer::Respond(200, ""), std::nullopt, Engine::LogType::Log, nullptr, 0},
        OutcomeCase{"NumberWithText", Answer::Respond(200, "1785000042s"), std::nullopt, Engine::LogType::Log, nullptr,
                    0},
        OutcomeCase{"TooBigForSixtyFourBits", Answer::Respond(200, "92233720368547758070"), std::nullopt,
                    Engine::LogType::Log, nullptr, 0},
        OutcomeCase{"AfterTheYear9999", Answer::Respond(200, "253402387200"), std::nullopt, Engine::LogType::Log,
                    "finished successfully!", 0},
        OutcomeCase{"BeforeTheYear1", Answer::Respond(200, "-62135683200"), std::nullopt, Engine::LogType::Log,
                    "finished successfully!", 0},
        OutcomeCase{"RefusedConnection", Answer::Fail("Connection refused"), std::nullopt, Engine::LogType::Warning,
                    "finished with error! Connection refused\n", 0},
        OutcomeCase{"SilentServer", Answer::Silent(), std::nullopt, Engine::LogType::Warning, "aborted/timeout", 10},
        OutcomeCase{"UnreachableServer", Answer::Unreachable(), std::nullopt, Engine::LogType::Warning,
                    "aborted/timeout", 5}),
    ::testing::PrintToStringParamName());

// With an empty base address the reply must come within one frame, without waiting for a timeout.
TEST_F(ServerTimeTest, WithoutABackendTheDeviceClockAnswersAtOnce) {
    Engine::HttpClient::SetBaseUrl("");
    UpdateManager::GetServerDateTime(replies.Record());
    Frame();
    ASSERT_EQ(replies.got.size(), 1u);
    EXPECT_EQ(replies.got[0].time, replies.got[0].deviceNow);
    // Offline is a normal state: an info line, nothing on stderr.
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "UpdateManager - request UTCTimeStamp finished with error! "));
    EXPECT_FALSE(log.Has(Engine::LogType::Warning, "UpdateManager"));
}

class ServerTimeOverTheWireTest : public ServerTimeTest {
protected:
    // The handler reads status and body when a request comes in, so a test can set them after the
    // server has started but before it calls Ask. The route is added before Start.
    ServerTimeOverTheWireTest() {
        Engine::HttpClient::SetTransport(std::make_shared<Engine::CurlHttpTransport>());
        server.Routes().Get("/1_0_0/", [this](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "text/plain");
        });
        server.Start();
    }
    void Ask(const std::string& baseUrl) {
        Engine::HttpClient::SetBaseUrl(baseUrl);
        UpdateManager::GetServerDateTime(replies.Record());
        // A real transport needs real time, so each pass sleeps 1 ms before stepping a frame. The
        // loop gives up after 2000 passes, at least two seconds, and the count check below then
        // fails.
        for (int i = 0; i < 2000 && replies.got.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        // Nothing more arrives later.
        Frames(10);
        ASSERT_EQ(replies.got.size(), 1u);
    }

    HttpTest::LocalHttpServer server;
    int status = 200;
    std::string body;
};

TEST_F(ServerTimeOverTheWireTest, DigitsWithAnyStatusGiveTheServerTime) {
    // A 500 status must not hide a usable number in the body.
    status = 500;
    body = "1785000042";
    Ask(server.Url("http", ""));
    EXPECT_EQ(replies.got[0].time, Local(1785000042));
}

TEST_F(ServerTimeOverTheWireTest, ANonNumericBodyGivesTheDeviceClock) {
    body = "<html>maintenance</html>";
    Ask(server.Url("http", ""));
    EXPECT_EQ(replies.got[0].time, replies.got[0].deviceNow);
}

TEST_F(ServerTimeOverTheWireTest, ARefusedConnectionGivesTheDeviceClock) {
    const HttpTest::RawSocket closed(false);
    Ask(closed.Url("http", ""));
    EXPECT_EQ(replies.got[0].time, replies.got[0].deviceNow);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "UpdateManager - request UTCTimeStamp finished with error! "));
}

// The real start-up chain on a device clock that follows the virtual clock, with a backend
// whose answers the test sets.
class UpdateManagerTest : public ZuvTest::StartupFixture {
protected:
    UpdateManagerTest() { Follow(kStart); }
    // The clock, transport, base address and timeout clock are static, so they are all put back
    // here; otherwise the next test would inherit this backend.
    ~UpdateManagerTest() override {
        Engine::WallClock::UseSystemTime();
        Engine::HttpClient::SetTransport(nullptr);
        Engine::HttpClient::SetBaseUrl("");
        Engine::HttpClient::SetTimeoutClock({});
    }

    static void Follow(std::int64_t unixStart) { Engine::WallClock::Follow(&Engine::Application::Clock(), unixStart); }
    // The backend answers every server-time request with `unixSeconds`; nothing answers none.
    void Backend(std::optional<Answer> answer) {
        // With no answer given, the transport has no script and the address is empty, so requests
        // fall back to the device clock. The timeouts run on the virtual clock, which lets a
        // silent backend time out without real waiting.
        auto fake = std::make_shared<Engine::FakeHttpTransport>();
        if (answer) fake->Script("https://backend.test/", *answer);
        Engine::HttpClient::SetTransport(fake);
        HttpTest::TimeOutsOnTheVirtualClock();
        // The running game too: the next start reads it from the settings.
        UseBackend(answer ? "https://backend.test" : "");
        Engine::HttpClient::SetBaseUrl(answer ? "https://backend.test" : "");
    }
    void StartAndWait() {
        StartGame();
        WaitForStartUp();
    }
    void WaitForStartUp() {
        // The manager may not be registered yet in the first frames, so it is looked up again on
        // each pass. Inited is the sign that start-up is over; 300 frames is the limit.
        for (int i = 0; i < 300 && !(Updates() && Updates()->Inited()); ++i) Frame();
        ASSERT_TRUE(Updates() && Updates()->Inited());
    }
    // The clock is moved after the relaunch and before the new start, so the start-up reads the
    // new time. Clearing the log keeps lines of the earlier run out of later checks.
    void RestartAt(std::int64_t unixStart) {
        Relaunch();
        Follow(unixStart);
        log.Clear();
        StartAndWait();
    }
    // Gives null while no manager is registered, which the wait loop and its assertion rely on.
    static std::shared_ptr<UpdateManager> Updates() {
        std::shared_ptr<UpdateManager> updates;
        Tavlek::SC::TryResolve(updates);
        return updates;
    }
    static std::shared_ptr<ZUV::Services::UserService> Service() {
        return Tavlek::SC::Resolve<ZUV::Services::UserService>();
    }
    DateTime StoredSignOut() { return Tavlek::Data::ParseDateTime(Stored("SELECT sign_out_time FROM user_data")); }

    // One countdown of each timer group that has rows, in memory.
    std::vector<int> Countdowns() {
        const auto service = Service();
        return {service->UserCookSpotList().at(0)->RemainTime(), service->GetUserBuff(1)->RemainTime(),
                service->PetCustomizationSpot()->RemainPetWaitTime(),
                service->UserChefChallengeRecipeList().at(0)->ShowHintRemainTime(),
                service->UserEventChallengeRecipeList().at(0)->ShowHintRemainTime(),
                service->UserData()->VideoRetryRecoverTime()};
    }
    // Puts 20000 into the six counters that Countdowns reads. The cook spot is inserted, but the
    // other statements are updates, which change nothing if the row is missing, so a first start
    // must have filled the database before this runs.
    static constexpr const char* kEveryGroupAt20000 =
        "INSERT OR REPLACE INTO user_cook_spot (spot, tool_id, ingredient_1_id, ingredient_2_id, action_type, remain_time, "
        "with_magic_powder) VALUES (1, 101, 101, 301, 'Cook', 20000, 0);"
        "UPDATE user_buff SET remain_time = 20000 WHERE buff_id = 1;"
        "UPDATE user_customization_spot SET remain_pet_wait_time = 20000 WHERE customization_type = 'KitchenPet';"
        "UPDATE user_chef_challenge_recipe SET recipe_id = 2, completed = 1, show_hint_remain_time = 20000 "
        "WHERE slot = 1;"
        "UPDATE user_event_challenge_recipe SET tool_type = 'Pan', recipe_id = 3, show_hint_remain_time = 20000 "
        "WHERE seat = 1 AND slot = 1;"
        "UPDATE user_data SET video_retry_recover_time = 20000";
};

TEST_F(UpdateManagerTest, AnHourAwayIsAppliedOnceToEveryTimerGroup) {
    // The first start applies no time away, however far the server's clock is from the device's.
    Backend(Answer::Respond(200, std::to_string(kStart + 86400)));
    StartAndWait();
    EXPECT_TRUE(Root()->FirstLaunch());
    EXPECT_NEAR(Service()->UserData()->ShopBuyRefreshRemainTime(), 3600, 5);
    // The quit stores the sign-out time. The rows are written after it and before the restart, so
    // the next start loads them and the running game cannot save over them.
    Engine::Application::Quit();
    ZUV::Testing::WriteDatabase(UserFile(), kEveryGroupAt20000);
    const std::int64_t signOut = Unix(StoredSignOut());

    // A cold start an hour later, told the time by the backend.
    Backend(Answer::Respond(200, std::to_string(signOut + 3600)));
    RestartAt(signOut + 3600);
    EXPECT_FALSE(Root()->FirstLaunch());
    // 20000 less the 3600 s away leaves 16400 in all six. The match is exact, so a timer group
    // that was skipped or counted twice would show.
    EXPECT_EQ(Countdowns(), std::vector<int>(6, 16400));
    EXPECT_EQ(Service()->UserCookSpotList().at(0)->ActionType(), "Cook");

    // Play ten seconds, then pause: the sign-out time is the server time plus the seconds played.
    Backend(std::nullopt);
    Engine::Application::RunFor(10);
    const std::vector<int> atPause = Countdowns();
    EXPECT_NEAR(atPause[0], 16390, 1);
    Engine::Application::SetPaused(true);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "pause game"));
    // The server said signOut + 3600 at the start and ten seconds were played since, so the stored
    // time must be about ten seconds past that.
    EXPECT_NEAR(static_cast<double>(Unix(StoredSignOut()) - (signOut + 3600)), 10, 1);
    // A pause also writes the countdowns to the database, not just the sign-out time.
    EXPECT_EQ(Stored("SELECT video_retry_recover_time FROM user_data"), std::to_string(atPause[5]));

    // An hour paused, then resume, pause and resume with no frame between: the hour counts once.
    Engine::Application::Step(3600);
    Engine::Application::SetPaused(false);
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    // Resuming asks for the time first, and the countdowns wait for the reply, which is delivered
    // in the next frame.
    EXPECT_FALSE(Updates()->IsTicking());
    Frame();
    EXPECT_TRUE(Updates()->IsTicking());
    // The stored time must still be that of the first pause. Had the second pause, made before the
    // reply came, written its own, this difference would be near zero and the hour lost.
    const auto away = Tavlek::Data::SecondsBetween(StoredSignOut(), Tavlek::Data::NowLocal());
    // The hour, and the start-up seconds by which the device clock runs ahead of the backend's.
    EXPECT_NEAR(static_cast<double>(away), 3600, 3);
    const std::vector<int> afterResume = Countdowns();
    // The cook spot, for instance, goes from about 16390 to about 12790. Applying the hour once
    // for each resume would leave about 9190.
    for (std::size_t i = 0; i < atPause.size(); ++i) EXPECT_NEAR(afterResume[i], atPause[i] - away, 1) << i;
    // Less than a second of play may cost one tick at most, so the time away is not applied again
    // in later frames.
    Engine::Application::RunFor(0.4);
    EXPECT_NEAR(Countdowns()[0], afterResume[0], 1);
}

// Quitting (true) or pausing (false) while the first server time is still on its way.
class BeforeTheServerTimeTest : public UpdateManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BeforeTheServerTimeTest, RecordsNoSignOutTimeAndOnlyAQuitCommits) {
    const bool quit = GetParam();
    Backend(Answer::Silent());
    StartGame();
    // Waits for the log line that ends loading, then runs five more seconds, less than the 10 s
    // after which the request would time out and the device clock would finish the start-up.
    for (int i = 0; i < 300 && !log.Has(Engine::LogType::Log, "complete loading!"); ++i) Frame();
    Engine::Application::RunFor(5);
    ASSERT_FALSE(Updates()->Inited());
    // Both values are read before the coins are earned, as what the database held then. The seven
    // coins exist only in memory until something commits them.
    const std::string signOut = Stored("SELECT sign_out_time FROM user_data");
    const int coins = std::stoi(Stored("SELECT user_coin FROM user_data"));
    Service()->EarnCoin(7);

    if (quit) Engine::Application::Quit();
    else Engine::Application::SetPaused(true);

    EXPECT_FALSE(log.Has(Engine::LogType::Log, "pause game"));
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "previousServerDateTime"));
    EXPECT_EQ(Stored("SELECT sign_out_time FROM user_data"), signOut);
    // A quit commits the seven coins even without a server time, while a pause leaves the stored
    // number as it was. In both cases the old sign-out time stays, so time away is still reckoned
    // from it.
    EXPECT_EQ(std::stoi(Stored("SELECT user_coin FROM user_data")), quit ? coins + 7 : coins);
}

// Names the two runs Quit and Pause in the test output instead of by number.
INSTANTIATE_TEST_SUITE_P(PauseOrQuit, BeforeTheServerTimeTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Quit" : "Pause"); });

TEST_F(UpdateManagerTest, TheTickFollowsRealTimeWhateverTheTimeScale) {
    Backend(std::nullopt);
    StartAndWait();
    const auto buff = Service()->GetUserBuff(1);
    buff->SetRemainTime(100);
    // The time scale is zero for the whole ten seconds, yet the buff must go from 100 to about 90.
    // The scale is set back afterwards because it is static.
    Engine::Time::timeScale = 0;
    Engine::Application::RunFor(10);
    EXPECT_NEAR(buff->RemainTime(), 90, 1);
    Engine::Time::timeScale = 1;
}

TEST_F(UpdateManagerTest, UpdateJobsRunInTheirOrderUntilClearedOrTheirViewIsGone) {
    Backend(std::nullopt);
    StartAndWait();
    Engine::GameObject* first = Engine::GameObject::Create("First");
    Engine::GameObject* second = Engine::GameObject::Create("Second");
    second->AddComponent<ZUV::Views::BaseView>();
    Engine::GameObject* third = Engine::GameObject::Create("Third");
    std::vector<std::string> ran;
    const auto updates = Updates();
    updates->AddUpdateJob(*first, [&] { ran.push_back("first"); });
    updates->AddUpdateJob(*second, [&] { ran.push_back("second"); });
    updates->AddUpdateJob(*third, [&] { ran.push_back("third"); });
    // An object has one job: adding another for the first object replaces the old one but keeps
    // its place, so it still runs ahead of the third.
    updates->AddUpdateJob(*first, [&] { ran.push_back("first again"); });
    // The second object is destroyed with its job still registered, and that job must be skipped
    // rather than run for an object that no longer exists.
    Engine::DestroyImmediate(second);
    // Clearing the root's job must leave the jobs of the other objects alone.
    updates->ClearUpdateJob(*Root()->gameObject());
    updates->RunAllUpdateJob();
    EXPECT_EQ(ran, (std::vector<std::string>{"first again", "third"}));
}

}  // namespace
