/*
 * Tests the HTTP client's rules without a network: a fake transport gives scripted answers, and
 * time-outs run on the virtual clock, so thirty seconds pass in an instant. A test scripts an
 * address, sends through the fixture, steps frames and then inspects the recorded deliveries. The
 * rule behind most tests is that a request ends with one callback, in a later frame than the send.
 * Request building and the joining of backend addresses are checked as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/http/FakeHttpTransport.h"
#include "platform/http/HttpClient.h"
#include "tests/platform/HttpTestSupport.h"
#include "tests/support/NamedCase.h"

namespace {

using Engine::FakeHttpTransport;
using Engine::HttpClient;
using Engine::HttpOutcome;
using Engine::HttpRequest;
using Answer = Engine::FakeHttpTransport::Answer;
using ZuvTest::PrintTo;

// Length in seconds of one default frame, used both as the expected delay of an immediate answer
// and as the tolerance on time-outs.
constexpr double frame = 0.02;

class HttpClientTest : public HttpTest::HttpFixture {
protected:
    // The transport and the time-out clock are global to HttpClient; the base fixture's destructor
    // puts both back after each test.
    HttpClientTest() {
        HttpClient::SetTransport(fake);
        HttpTest::TimeOutsOnTheVirtualClock();
    }
    // Shared with HttpClient, so a test can still script it and look at its requests. Its
    // initializer runs before the constructor body that hands it over.
    std::shared_ptr<FakeHttpTransport> fake = std::make_shared<FakeHttpTransport>();
};

// One answer with the limits it meets and the ending expected. A statusCode of 0 goes with each
// outcome other than Finished, even where a reply was refused for its size.
struct OutcomeCase {
    const char* name;
    Answer answer;
    double connectTimeout;
    double totalTimeout;
    std::size_t maxReplyBytes;
    HttpOutcome outcome;
    long statusCode;
    std::string text;  // body when finished, else the error
    double seconds;    // from the send to the callback, to within a frame
};

class HttpOutcomeTest : public HttpClientTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(HttpOutcomeTest, EndsOnceInALaterFrame) {
    const OutcomeCase& c = GetParam();
    HttpClient::SetMaxReplyBytes(c.maxReplyBytes);
    // The script names only the start of the address, and the request below goes to a longer one
    // under it.
    fake->Script("https://backend.test/", c.answer);
    HttpRequest request = HttpRequest::Get("https://backend.test/1_0_0/");
    request.connectTimeout = c.connectTimeout;
    request.totalTimeout = c.totalTimeout;
    Frame();
    Send(request);
    // Even an answer that is ready at once must not call back from inside Send.
    EXPECT_TRUE(deliveries.empty());
    // Running ten seconds past the total time-out gives a wrong second callback time to appear.
    Engine::Application::RunFor(c.totalTimeout + 10);

    ASSERT_EQ(deliveries.size(), 1u);
    const Engine::HttpResponse& response = deliveries[0].response;
    EXPECT_EQ(response.outcome, c.outcome);
    EXPECT_EQ(response.statusCode, c.statusCode);
    EXPECT_EQ(c.outcome == HttpOutcome::Finished ? response.body : response.error, c.text);
    EXPECT_GT(deliveries[0].frame, sentFrame);
    EXPECT_GE(SecondsUntilDelivery(), c.seconds);
    // A time-out is noticed on a frame boundary, so a 30 s limit may deliver anywhere from 30 to
    // 30.02 s; the last term absorbs rounding.
    EXPECT_LE(SecondsUntilDelivery(), c.seconds + frame + 1e-6);
    // However the request ended, the transport must have let go of it.
    EXPECT_EQ(fake->InFlight(), 0u);
}

const std::size_t cap = HttpClient::defaultMaxReplyBytes;

// The earlier limit decides: connect 0.5 against total 2 ends as ConnectTimedOut, connect 5
// against total 1 as TimedOut. The size cap is inclusive: five bytes pass a cap of 5 and fail a
// cap of 4.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, HttpOutcomeTest,
    ::testing::Values(
        OutcomeCase{"ServerErrorStillFinishesWithItsBody", Answer::Respond(500, "1700000000"), 10, 30, cap,
                    HttpOutcome::Finished, 500, "1700000000", frame},
        OutcomeCase{"EmptyBody", Answer::Respond(200, ""), 10, 30, cap, HttpOutcome::Finished, 200, "", frame},
        OutcomeCase{"TransportFailureIsAnError", Answer::Fail("Connection refused"), 10, 30, cap,
                    HttpOutcome::Error, 0, "Connection refused", frame},
        OutcomeCase{"SilentServerHitsTheTotalTimeOut", Answer::Silent(), 10, 30, cap, HttpOutcome::TimedOut, 0, "",
                    30},
        OutcomeCase{"UnreachableServerHitsTheConnectTimeOut", Answer::Unreachable(), 10, 30, cap,
                    HttpOutcome::ConnectTimedOut, 0, "", 10},
        OutcomeCase{"ShortTotalTimeOut", Answer::Silent(), 0.5, 2, cap, HttpOutcome::TimedOut, 0, "", 2},
        OutcomeCase{"ShortConnectTimeOut", Answer::Unreachable(), 0.5, 2, cap, HttpOutcome::ConnectTimedOut, 0, "",
                    0.5},
        OutcomeCase{"TotalTimeOutBeforeConnectTimeOut", Answer::Unreachable(), 5, 1, cap, HttpOutcome::TimedOut, 0,
                    "", 1},
        OutcomeCase{"ReplyAtTheCapFinishes", Answer::Respond(200, "12345"), 10, 30, 5, HttpOutcome::Finished, 200,
                    "12345", frame},
        OutcomeCase{"ReplyOverTheCapIsAnError", Answer::Respond(200, "12345"), 10, 30, 4, HttpOutcome::Error, 0,
                    "Reply larger than 4 bytes", frame}),
    ::testing::PrintToStringParamName());

TEST_F(HttpClientTest, AbortInTheSendingFrameGivesAbortedAndNotTheReply) {
    fake->Script("https://backend.test/", Answer::Respond(200, "late"));
    Frame();
    // The abort comes before any frame has run, so it must win over the scripted reply, and its
    // own callback still waits for a later frame.
    Send(HttpRequest::Get("https://backend.test/")).Abort();
    EXPECT_TRUE(deliveries.empty());
    Engine::Application::RunFor(1);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].response.outcome, HttpOutcome::Aborted);
    EXPECT_GT(deliveries[0].frame, sentFrame);
    EXPECT_EQ(fake->InFlight(), 0u);
}

TEST_F(HttpClientTest, AbortEndsOnceAndLaterAbortsOrTimeOutsDoNothing) {
    fake->Script("https://backend.test/", Answer::Silent());
    const Engine::HttpRequestHandle handle = Send(HttpRequest::Get("https://backend.test/"));
    Engine::Application::RunFor(1);
    handle.Abort();
    handle.Abort();
    // The transport drops the request at the abort itself, before another frame runs.
    EXPECT_EQ(fake->InFlight(), 0u);
    Engine::Application::RunFor(1);
    handle.Abort();
    // Any time-out or repeated abort that still called back would show as a second delivery.
    Engine::Application::RunFor(40);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].response.outcome, HttpOutcome::Aborted);
}

TEST_F(HttpClientTest, WithoutABaseAddressABackendRequestFailsInTheNextFrame) {
    EXPECT_EQ(HttpClient::BackendUrl("/1_0_0/"), "");
    Frame();
    // Without a base address BackendUrl gives an empty string, which Send accepts. The error
    // arrives through the callback like any other, and the transport never sees the request.
    Send(HttpRequest::Post(HttpClient::BackendUrl("/1_0_0/"), "{}", "application/json"));
    EXPECT_TRUE(deliveries.empty());
    Frame();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].response.outcome, HttpOutcome::Error);
    EXPECT_EQ(deliveries[0].response.error, "No backend address is configured");
    EXPECT_TRUE(fake->Requests().empty());
}

TEST_F(HttpClientTest, BackendUrlJoinsBaseAndPathWithOneSlash) {
    // A base with and without a trailing slash must give the same address.
    for (const char* base : {"https://backend.test/fn", "https://backend.test/fn/"}) {
        HttpClient::SetBaseUrl(base);
        EXPECT_EQ(HttpClient::BackendUrl("/1_0_0/"), "https://backend.test/fn/1_0_0/") << base;
    }
}

TEST_F(HttpClientTest, PostFormEscapesFieldsAndTheTransportGetsTheRequest) {
    fake->Script("https://backend.test/", Answer::Respond(200, "ok"));
    HttpRequest request = HttpRequest::PostForm("https://backend.test/mail", {{"user id", "a&b=c"}, {"code", "zuv"}});
    request.headers = {{"X-Game", "zuv"}};
    Send(request);
    // No frame has run yet: the transport receives the request during Send, and only the answer
    // waits.
    ASSERT_EQ(fake->Requests().size(), 1u);
    const HttpRequest& sent = fake->Requests()[0];
    EXPECT_EQ(sent.method, Engine::HttpMethod::Post);
    // Names and values are both escaped: the space becomes %20, and the & and = inside the value
    // become %26 and %3D, so they cannot be taken for separators.
    EXPECT_EQ(sent.body, "user%20id=a%26b%3Dc&code=zuv");
    EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.headers, request.headers);
}

TEST_F(HttpClientTest, ApplicationInitDropsRequestsInFlightWithoutCallbacks) {
    fake->Script("https://backend.test/", Answer::Silent());
    Send(HttpRequest::Get("https://backend.test/"));
    Frame();
    // The fixture's clock pointer is replaced too, because Send and its callback read the time
    // through it.
    clock = &Engine::Application::InitVirtual();
    EXPECT_EQ(fake->InFlight(), 0u);
    Engine::Application::RunFor(40);
    EXPECT_TRUE(deliveries.empty());
}

}  // namespace
