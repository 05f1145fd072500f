/*
 * Drives the event client against a scripted transport and a virtual clock, so replies, timeouts
 * and the age of the cache need neither a network nor real waiting. Event() and Reply() build JSON
 * texts, Answer() installs a transport that gives one of them, and Ask() or AskAndWait() gathers
 * what the callbacks receive in answers. The client is a singleton, so tests read its state
 * through Instance() after a call. The last fixture puts the game's choice among the listed events
 * on top of the same client and asks it clock questions based on the server time of a reply.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/services/ApplicationDetails.h"
#include "events/EventService.h"
#include "events/ServerEventService.h"
#include "platform/Time.h"
#include "platform/http/FakeHttpTransport.h"
#include "platform/http/HttpClient.h"
#include "tests/platform/HttpTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

using Answer = Engine::FakeHttpTransport::Answer;
using Tavlek::EventService::EventService;
using Tavlek::EventService::ServerEventInfo;
using Tavlek::EventService::ServerEventInfoList;

constexpr std::int64_t kServerTime = 1785000000;
// The base URL set in the fixture plus the path used in developer mode. The scripted answer is
// tied to this exact address.
const char* const kEventUrl = "https://backend.test/event/dev/";

// The text in extra goes in unquoted and unchecked just before the closing brace, so it must start
// with a comma. That lets a case add optional members or wrongly typed ones.
std::string Event(int id, std::int64_t startBuy, std::int64_t end, const std::string& extra = "") {
    return R"({"event_id":)" + std::to_string(id) + R"(,"start_buy_time":)" + std::to_string(startBuy) +
           R"(,"end_time":)" + std::to_string(end) + extra + "}";
}

// The error code is pasted in as raw JSON: "3" gives the number 3, while a text that carries its
// own quotes gives a JSON string. The events are raw too, so "7" puts a bare number in the list.
std::string Reply(const std::vector<std::string>& events, std::int64_t serverTime = kServerTime,
                  const std::string& errorCode = "0") {
    std::string list;
    for (const auto& event : events) list += (list.empty() ? "" : ",") + event;
    return R"({"error_code":)" + errorCode + R"(,"data":{"server_time":)" + std::to_string(serverTime) +
           R"(,"event_list":[)" + list + "]}}";
}

// The event client on a simulated wire and the virtual clock.
class EventServiceTest : public HttpTest::HttpFixture {
protected:
    EventServiceTest() {
        // The member fake is already built here, because default member initializers run before
        // the constructor's body. Transport and base URL are in place before Init.
        Engine::HttpClient::SetTransport(fake);
        Engine::HttpClient::SetBaseUrl("https://backend.test");
        HttpTest::TimeOutsOnTheVirtualClock();
        Frame();
        EventService::Instance().Init("zuv", nullptr);
    }

    // Each call installs a fresh transport, so the request count starts again at zero. Inside this
    // class the plain name Answer means this method, while Answer:: still finds the type, because
    // lookup before :: skips functions.
    void Answer(const Engine::FakeHttpTransport::Answer& answer) {
        fake = std::make_shared<Engine::FakeHttpTransport>();
        fake->Script(kEventUrl, answer);
        Engine::HttpClient::SetTransport(fake);
    }
    // One call; its answer once the wire has ended the request.
    void Ask(bool force = true) {
        // The callback may run inside this call, as it does when a request is already under way,
        // or in a later frame. It captures this, so the fixture must outlive the request.
        EventService::Instance().GetActiveEventInfo(
            [this](const std::optional<ServerEventInfoList>& list) { answers.push_back(list); }, force);
    }
    void AskAndWait(bool force = true) {
        const std::size_t before = answers.size();
        Ask(force);
        // Waits for one more callback than before. The limit of 1000 frames keeps a lost callback
        // from hanging the test; the caller's check on the count then fails.
        for (int i = 0; i < 1000 && answers.size() == before; ++i) Frame();
    }
    // Counts the requests since the last Answer(), not since the start of the test.
    std::size_t Sent() const { return fake->Requests().size(); }

    std::shared_ptr<Engine::FakeHttpTransport> fake = std::make_shared<Engine::FakeHttpTransport>();
    std::vector<std::optional<ServerEventInfoList>> answers;
    ZuvTest::LogCapture log;
};

TEST_F(EventServiceTest, OnePostWhoseDataMemberHoldsTheJsonTextAndTheReplyDecodes) {
    Answer(Answer::Respond(200, Reply({Event(1, 10, 20, R"(,"iap":2,"start_time":5,"version":"2.0.0")"),
                                       Event(2, 30, 40, R"(,"iap":0)")})));
    AskAndWait();
    ASSERT_EQ(fake->Requests().size(), 1u);
    const Engine::HttpRequest& request = fake->Requests()[0];
    EXPECT_EQ(request.method, Engine::HttpMethod::Post);
    EXPECT_EQ(request.url, kEventUrl);
    // The value of data is a string that itself holds JSON, hence the escaped quotes. In developer
    // mode the game code carries the suffix _dev.
    EXPECT_EQ(request.body, R"({"data":"{\"game_code\":\"zuv_dev\",\"platform\":\"android\"}"})");
    EXPECT_EQ(request.connectTimeout, 5);
    EXPECT_EQ(request.totalTimeout, 10);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, request.body));
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    // The fields are id, start time, start of buying, end, the purchase flag and version. An iap
    // of 2 reads as true and 0 as false; in the second event the absent start_time becomes 0 and
    // the absent version an empty text.
    EXPECT_EQ(*answers[0], (ServerEventInfoList{{1, 5, 10, 20, true, "2.0.0"}, {2, 0, 30, 40, false, ""}}));
    EXPECT_EQ(EventService::Instance().GetNowServerTime(), kServerTime);
}

TEST_F(EventServiceTest, OutsideDeveloperModeTheVersionSegmentAndThePlainGameCode) {
    Engine::GameObject::Create("Placed")->AddComponent<EventService>();
    // Removes the instance that the fixture's constructor set up, so that the placed component can
    // answer for Instance(). The frame after it gives the destruction time to happen.
    Engine::Destroy(Engine::GameObject::Find("EventService"));
    Frame();
    EventService& placed = EventService::Instance();
    // Both the game code and the address depend on this flag: without it the suffix _dev goes, and
    // the segment dev gives way to the version with underscores for dots.
    placed.IsDev = false;
    placed.Init("zuv", nullptr);
    EXPECT_EQ(placed.GameCode(), "zuv");
    EXPECT_EQ(placed.GetActiveEventStopApi(), "https://backend.test/event/1_0_0/");
}

struct CacheCase {
    const char* name;
    std::vector<std::string> events;  // ends relative to the server time
    double wait;                      // seconds of frame time before the second, unforced call
    bool force;
    // The total over both calls: 1 means the second was served from the cache.
    std::size_t requests;
};

class EventCacheTest : public EventServiceTest, public ::testing::WithParamInterface<CacheCase> {};

TEST_P(EventCacheTest, AnUnforcedCallReusesTheListUntilTheSoonestEnd) {
    const CacheCase& c = GetParam();
    Answer(Answer::Respond(200, Reply(c.events)));
    AskAndWait();
    // Long frames: the frame clock moves by at most a third of a second a frame.
    const double start = Engine::Time::time;
    while (Engine::Time::time - start < c.wait) Frame(0.3);
    // The loop before this overshoots by at most one frame, so the cases keep at least a second's
    // distance from the limit they test.
    AskAndWait(c.force);
    EXPECT_EQ(Sent(), c.requests);
    ASSERT_EQ(answers.size(), 2u);
    // Holds in each case, since a second request gets the same scripted reply as the first.
    EXPECT_EQ(answers[1], answers[0]);
}

const std::string kEnds600 = Event(1, 0, kServerTime + 600);
const std::string kEnds100 = Event(2, 0, kServerTime + 100);
// Its end lies before the server time of the reply, so it must not count as the soonest end;
// otherwise the cache would be stale at once.
const std::string kEnded = Event(3, 0, kServerTime - 100);

// The list lives until its soonest future end, but no longer than 1800 s. With ends at 600 and 100
// the limit is 100, so a wait of 50 stays with one request and 150 needs a second. With no future
// end 1700 is still within the half hour and 1801 is past it.
INSTANTIATE_TEST_SUITE_P(
    Cache, EventCacheTest,
    ::testing::Values(CacheCase{"BeforeTheSoonestEndFromTheCache", {kEnds600, kEnds100}, 50, false, 1},
                      CacheCase{"AfterTheSoonestEndASecondRequest", {kEnds600, kEnds100}, 150, false, 2},
                      CacheCase{"AForcedCallAlwaysAsks", {kEnds600}, 1, true, 2},
                      CacheCase{"AnEndedEventDoesNotShortenTheWait", {kEnded}, 1700, false, 1},
                      CacheCase{"ThirtyMinutesAtMost", {kEnded}, 1801, false, 2},
                      CacheCase{"AnEmptyListIsCachedToo", {}, 1700, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventServiceTest, ACallDuringARequestGetsTheCachedListAndStartsNoSecond) {
    Answer(Answer::Silent());
    // This request stays open, so its own callback is still owed while the next two calls are
    // answered at once, forced or not.
    Ask();
    Ask(true);
    Ask(false);
    // Before any reply the list is absent.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(answers[1]);
    EXPECT_TRUE(EventService::Instance().IsCallBlocking());
    // Goes past the total timeout of 10 s. The open request then ends and delivers the third
    // answer, which also lifts the block.
    Engine::Application::RunFor(11);
    EXPECT_EQ(Sent(), 1u);
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_FALSE(EventService::Instance().IsCallBlocking());

    Answer(Answer::Respond(200, Reply({kEnds600})));
    AskAndWait();
    Answer(Answer::Silent());
    Ask();
    Ask(true);
    // The three answers from before, the one from the reply, and the one given during the open
    // request. That last one holds the cached event, since a list exists by now.
    ASSERT_EQ(answers.size(), 5u);
    ASSERT_TRUE(answers[4]);
    EXPECT_EQ(answers[4]->size(), 1u);
    EXPECT_EQ(Sent(), 1u);
}

struct BadReplyCase {
    const char* name;
    Engine::FakeHttpTransport::Answer answer;
    bool arrived;  // a reply came: the list is empty, else it stays as it was
    Engine::LogType type;
    const char* logged;       // nothing: no line beyond the request's
    std::size_t decoded = 0;  // events read before a faulty member
};

// Each bad reply runs twice, with and without a good list loaded before it, because a failed
// request must keep the old state while a faulty reply replaces it.
class BadReplyTest : public EventServiceTest, public ::testing::WithParamInterface<std::tuple<BadReplyCase, bool>> {};

TEST_P(BadReplyTest, EndsWithOneCallbackAndOneLineAndNeverCrashes) {
    const auto& [c, afterASuccess] = GetParam();
    if (afterASuccess) {
        Answer(Answer::Respond(200, Reply({kEnds600, kEnds100})));
        AskAndWait();
        // Drops the answer of the successful call, so the count of one below belongs to the bad
        // reply alone.
        answers.clear();
    }
    Answer(c.answer);
    // Clears the lines of the first request, which would otherwise be counted as well.
    log.Clear();
    AskAndWait();
    // Twelve seconds exceed the total timeout of ten, so a second callback from the same request
    // would show up in the count.
    Engine::Application::RunFor(12);

    ASSERT_EQ(answers.size(), 1u);
    if (c.arrived) {
        ASSERT_TRUE(answers[0]);
        // An arrived reply replaces the old list with the events decoded before the fault. A bad
        // second element leaves 1 event, even when two were cached.
        EXPECT_EQ(answers[0]->size(), c.decoded);
    } else if (afterASuccess) {
        ASSERT_TRUE(answers[0]);
        // Nothing arrived, so the two events loaded earlier are still there.
        EXPECT_EQ(answers[0]->size(), 2u);
    } else {
        EXPECT_FALSE(answers[0]);
    }
    EXPECT_FALSE(EventService::Instance().IsCallBlocking());
    const std::size_t problems = log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning);
    if (!c.logged) {
        EXPECT_EQ(problems, 0u);
    } else {
        // The expected line must appear exactly once. For an error it must also be the sole
        // problem, so one fault is not reported twice.
        EXPECT_EQ(log.Count(c.type, c.logged), 1u);
        if (c.type == Engine::LogType::Error) {
            EXPECT_EQ(problems, 1u);
        }
    }
}

std::string Huge(int count) {
    std::vector<std::string> events;
    for (int i = 0; i < count; ++i) events.push_back(Event(i, 0, kServerTime + 600));
    return Reply(events);
}

const std::string kGood = Event(1, 0, kServerTime + 600);

// A fault is logged with its path, and the index counts from 0. The id 4294967297 is 2^32 + 1 and
// would turn into 1 if cut to 32 bits, so it must be refused. A faulty server_time leaves no
// events even when the list is good, while a missing or null data gives an empty list without a
// log line.
INSTANTIATE_TEST_SUITE_P(
    Replies, BadReplyTest,
    ::testing::Combine(
        ::testing::Values(
            BadReplyCase{"Unreachable", Answer::Unreachable(), false, Engine::LogType::Log, nullptr},
            BadReplyCase{"Refused", Answer::Fail("Connection refused"), false, Engine::LogType::Log,
                         "Request Finished with Error! Connection refused\n"},
            BadReplyCase{"TimedOut", Answer::Silent(), false, Engine::LogType::Log, nullptr},
            BadReplyCase{"Http500", Answer::Respond(500, "Internal Server Error"), true, Engine::LogType::Error,
                         "Event service dict is null"},
            BadReplyCase{"ErrorCode", Answer::Respond(200, Reply({kGood}, kServerTime, "3")), true,
                         Engine::LogType::Error, "Event service get event error code:3"},
            BadReplyCase{"NoData", Answer::Respond(200, R"({"error_code":0})"), true, Engine::LogType::Log, nullptr},
            BadReplyCase{"NullData", Answer::Respond(200, R"({"data":null})"), true, Engine::LogType::Log, nullptr},
            BadReplyCase{"InvalidJson", Answer::Respond(200, R"({"data":{"server_time":1)"), true,
                         Engine::LogType::Error, "Event service dict is null"},
            BadReplyCase{"TopLevelArray", Answer::Respond(200, "[1,2]"), true, Engine::LogType::Error,
                         "Event service dict is null"},
            BadReplyCase{"ErrorCodeAsText", Answer::Respond(200, Reply({kGood}, kServerTime, R"("3")")), true,
                         Engine::LogType::Error, "bad member: error_code"},
            BadReplyCase{"DataAsText", Answer::Respond(200, R"({"data":"x"})"), true, Engine::LogType::Error,
                         "bad member: data"},
            BadReplyCase{"ServerTimeAsText",
                         Answer::Respond(200, R"({"data":{"server_time":"1785000000","event_list":[]}})"), true,
                         Engine::LogType::Error, "bad member: data.server_time"},
            BadReplyCase{"ServerTimeWithFraction",
                         Answer::Respond(200, R"({"data":{"server_time":1785000000.5,"event_list":[]}})"), true,
                         Engine::LogType::Error, "bad member: data.server_time"},
            BadReplyCase{"NegativeServerTime", Answer::Respond(200, Reply({kGood}, -5)), true, Engine::LogType::Error,
                         "bad member: data.server_time"},
            BadReplyCase{"EventListAsObject",
                         Answer::Respond(200, R"({"data":{"server_time":1785000000,"event_list":{}}})"), true,
                         Engine::LogType::Error, "bad member: data.event_list"},
            BadReplyCase{"ElementAsNumber", Answer::Respond(200, Reply({kGood, "7"})), true, Engine::LogType::Error,
                         "bad member: data.event_list[1]", 1},
            BadReplyCase{"EventIdAsText",
                         Answer::Respond(200, Reply({kGood, R"({"event_id":"2","start_buy_time":0,"end_time":1})"})),
                         true, Engine::LogType::Error, "bad member: data.event_list[1].event_id", 1},
            BadReplyCase{
                "EventIdBeyond32Bits",
                Answer::Respond(200, Reply({kGood, R"({"event_id":4294967297,"start_buy_time":0,"end_time":1})"})),
                true, Engine::LogType::Error, "bad member: data.event_list[1].event_id", 1},
            BadReplyCase{"MissingEndTime", Answer::Respond(200, Reply({R"({"event_id":1,"start_buy_time":0})"})), true,
                         Engine::LogType::Error, "bad member: data.event_list[0].end_time"},
            BadReplyCase{"AbsurdEndTime", Answer::Respond(200, Reply({Event(1, 0, 9223372036854775807LL)})), true,
                         Engine::LogType::Error, "bad member: data.event_list[0].end_time"},
            BadReplyCase{"NegativeStartBuyTime", Answer::Respond(200, Reply({kGood, Event(2, -1, 5)})), true,
                         Engine::LogType::Error, "bad member: data.event_list[1].start_buy_time", 1},
            BadReplyCase{"IapAsText", Answer::Respond(200, Reply({Event(1, 0, 5, R"(,"iap":"yes")")})), true,
                         Engine::LogType::Error, "bad member: data.event_list[0].iap"},
            BadReplyCase{"StartTimeAsBool", Answer::Respond(200, Reply({Event(1, 0, 5, R"(,"start_time":true)")})),
                         true, Engine::LogType::Error, "bad member: data.event_list[0].start_time"},
            BadReplyCase{"VersionAsNumber", Answer::Respond(200, Reply({Event(1, 0, 5, R"(,"version":2)")})), true,
                         Engine::LogType::Error, "bad member: data.event_list[0].version"},
            BadReplyCase{"HugeList", Answer::Respond(200, Huge(10000)), true, Engine::LogType::Log, nullptr, 10000},
            BadReplyCase{"OverTheReplyCap", Answer::Respond(200, Huge(30000)), false, Engine::LogType::Log,
                         "Request Finished with Error! Reply larger than"}),
        ::testing::Bool()),
    [](const auto& info) {
        // The suffix tells the two runs of a case apart, as test names within a suite must be
        // unique.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "AfterASuccess" : "First");
    });

// A positive code such as 3 rejects the reply; 0 and -1 let its event through.
TEST_F(EventServiceTest, ErrorCodesOfZeroOrBelowAreNoError) {
    for (const char* code : {"0", "-1"}) {
        Answer(Answer::Respond(200, Reply({kGood}, kServerTime, code)));
        AskAndWait();
        ASSERT_TRUE(answers.back());
        EXPECT_EQ(answers.back()->size(), 1u) << code;
    }
}

// Truncated, bytes changed and members swapped: the decoder takes whatever comes.
TEST_F(EventServiceTest, ThousandsOfMutatedRepliesNeverCrashTheDecoder) {
    const std::string good = Reply({Event(1, 10, kServerTime + 600, R"(,"iap":1,"start_time":3,"version":"2.0.0")"),
                                    Event(2, 20, kServerTime + 100)});
    const std::vector<std::string> members = {"error_code",     "data",     "server_time", "event_list", "event_id",
                                              "start_buy_time", "end_time", "iap",         "start_time", "version"};
    // A fixed seed, and plain remainders instead of library distributions, make each run damage
    // the replies in the same way, so a failure can be repeated.
    std::mt19937 random(20261227);
    EventService& service = EventService::Instance();
    for (int i = 0; i < 4000; ++i) {
        std::string reply = good;
        // The four kinds of damage take turns, which gives each of them 1000 of the 4000 rounds.
        switch (i % 4) {
        case 0:
            // The new length is anywhere from 0 to one less than the full size, so an empty reply
            // can occur too.
            reply.resize(random() % reply.size());
            break;
        case 1:
            for (int n = 0; n < 3; ++n) reply[random() % reply.size()] = static_cast<char>(random() % 256);
            break;
        case 2: {
            const std::string& from = members[random() % members.size()];
            const std::string& to = members[random() % members.size()];
            // Changes the first occurrence only. Both names may be the same, and the reply then
            // stays good.
            const auto at = reply.find(from);
            if (at != std::string::npos) reply.replace(at, from.size(), to);
            break;
        }
        default:
            reply.insert(random() % reply.size(), std::to_string(static_cast<std::int64_t>(random()) << 33));
        }
        // Calls the decoder directly, without the wire. The service is not reset between rounds,
        // so each reply meets the state left by the one before.
        service.DecodeServerMessage(reply);
        // An absent list counts as empty. The list from value_or is a temporary that the loop
        // keeps alive until it ends.
        for (const ServerEventInfo& info : service.ActiveEventInfo().value_or(ServerEventInfoList{})) {
            // Whatever the damage, no negative time may reach the stored events or the server
            // clock.
            ASSERT_GE(info.EndTime, 0);
            ASSERT_GE(info.StartBuyTime, 0);
        }
        ASSERT_GE(service.GetNowServerTime(), 0);
    }
}

// The service's choice and its clock questions, on the server time of a reply.
class ServerEventServiceTest : public EventServiceTest {
protected:
    ServerEventServiceTest() {
        // The presets are shared by the whole process, so they are emptied before and after each
        // test. The build then counts as version 2.0.0, which the choice compares with the version
        // of each event.
        Tavlek::ApplicationDetails::ClearPresets();
        auto details = std::make_shared<Tavlek::ApplicationDetails>();
        details->ApplicationVersion = "2.0.0";
        Tavlek::ApplicationDetails::Add(Tavlek::ApplicationDetails::CurrentSkin, details);
    }
    ~ServerEventServiceTest() override { Tavlek::ApplicationDetails::ClearPresets(); }
    void Choose(const std::vector<std::string>& events) {
        Answer(Answer::Respond(200, Reply(events)));
        // Forced, so that the list cached by an earlier choice is not used again.
        events_.GetActiveEventInfo([this](const auto& list) { answers.push_back(list); }, true);
        // Waits only while there is no list at all, as before the first reply. Later choices leave
        // the loop at once and rely on the single frame after it.
        for (int i = 0; i < 10 && !EventService::Instance().ActiveEventInfo(); ++i) Frame();
        Frame();
    }
    std::optional<int> Chosen() const {
        const auto& info = events_.ActiveEventInfo();
        return info ? std::optional<int>(info->EventId) : std::nullopt;
    }
    ZUV::Services::ServerEventService events_;
};

TEST_F(ServerEventServiceTest, TheBuildsVersionWinsThenAnEventForEveryVersionElseTheChoiceStays) {
    // The event without a version comes first, yet the exact match at the second place wins.
    Choose({Event(1, 0, 5, R"(,"version":"")"), Event(2, 0, 5, R"(,"version":"2.0.0")")});
    EXPECT_EQ(Chosen(), 2);
    Choose({Event(3, 0, 5, R"(,"version":"0.0.1")")});
    EXPECT_EQ(Chosen(), 2);
    // An absent version member means the same as an empty one, so 5 fits the build and 4 does not.
    // A list with no fitting event, empty or not, keeps the earlier choice.
    Choose({Event(4, 0, 5, R"(,"version":"0.0.1")"), Event(5, 0, 5)});
    EXPECT_EQ(Chosen(), 5);
    Choose({});
    EXPECT_EQ(Chosen(), 5);
}

TEST_F(ServerEventServiceTest, BothEndsCanBePlayedAndTheRemainingTimeStopsAtZero) {
    // Before any event is chosen nothing can be played and no time remains.
    EXPECT_FALSE(events_.CanPlayEvent());
    EXPECT_EQ(events_.GetEventRemainTime(), 0);
    Choose({Event(1, kServerTime + 10, kServerTime + 20)});
    const double start = Now();
    struct Moment {
        double at;
        bool playable;
        std::int64_t remain;
    };
    // The clock counts whole seconds: 9.5 s reads as 9, so 20 - 9 = 11 remain and the start at 10
    // is not reached. At 20.5 the time equals the end, which is still playable with 0 left; at
    // 21.5 it is over and the rest stays 0. The half seconds keep the checks away from a change of
    // second.
    for (const Moment& moment :
         {Moment{9.5, false, 11}, Moment{10.5, true, 10}, Moment{20.5, true, 0}, Moment{21.5, false, 0}}) {
        RunUntil(start, moment.at);
        EXPECT_EQ(events_.CanPlayEvent(), moment.playable) << moment.at;
        EXPECT_EQ(events_.GetEventRemainTime(), moment.remain) << moment.at;
    }
}

}  // namespace
