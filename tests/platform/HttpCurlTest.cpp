/*
 * Runs the HTTP client on its curl transport against real local sockets, covering what a scripted
 * transport cannot show: redirects, form encoding on the wire, stalled connections and certificate
 * checks. The fixture starts a local server with a few routes, and tests send a request and step
 * frames until a delivery is recorded. Two clocks are at work: frames advance virtual time, while
 * sockets and time-outs follow real time. Waiting loops therefore sleep briefly in each frame and
 * are bounded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/http/CurlHttpTransport.h"
#include "platform/http/HttpClient.h"
#include "tests/platform/HttpTestSupport.h"
#include "tests/platform/LocalHttpServer.h"
#include "tests/platform/RawSocket.h"
#include "tests/support/NamedCase.h"

namespace {

using Engine::HttpClient;
using Engine::HttpOutcome;
using Engine::HttpRequest;
using HttpTest::LocalHttpServer;
using HttpTest::RawSocket;
using ZuvTest::PrintTo;

class HttpCurlTest : public HttpTest::HttpFixture {
protected:
    // Routes are registered before Start, so the server answers with the full set from its first
    // request. The time-out clock is left at its default, unlike in tests on the virtual clock.
    HttpCurlTest() {
        HttpClient::SetTransport(std::make_shared<Engine::CurlHttpTransport>());
        httplib::Server& routes = server.Routes();
        routes.Get("/digits", [](const httplib::Request&, httplib::Response& response) {
            // An error status with a body, to show that the status alone does not make a request
            // fail.
            response.status = 500;
            response.set_content("1700000000", "text/plain");
        });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/digits"); });
        routes.Get("/size", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::string(std::stoul(request.get_param_value("n")), 'x'), "text/plain");
        });
        routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // Joins two form fields and two headers with bars. An absent one adds an empty string,
            // so a request with none of them gives "|||".
            response.set_content(request.get_param_value("user id") + "|" + request.get_param_value("note") + "|" +
                                     request.get_header_value("X-Game") + "|" + request.get_header_value("Content-Type"),
                                 "text/plain");
        });
        // Keeps the request unanswered; tests use Held() to learn that it has reached the server.
        routes.Get("/hold", [this](const httplib::Request&, httplib::Response&) { server.Hold(); });
        routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.set_content("late", "text/plain");
        });
        server.Start();
    }

    // Frames of 1/50 s on the virtual clock, with a short real sleep each for the sockets. The sockets
    // answer in real time, so the bound is wall time.
    void RunUntil(const std::function<bool()>& done, double realSeconds = 10) {
        const auto start = std::chrono::steady_clock::now();
        // The condition is tested first, so one that already holds costs no frame. Running out of
        // time is not reported here; callers find out from their own checks.
        while (!done() && RealSecondsSince(start) < realSeconds) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
    }
    void RunUntilDelivered() {
        RunUntil([this] { return !deliveries.empty(); });
    }
    static double RealSecondsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Expects exactly one delivery. With none it throws, which ends the test as failed instead of
    // indexing an empty vector. The reference points into deliveries, so it must not be used after
    // that vector changes.
    const Engine::HttpResponse& OnlyResponse() {
        EXPECT_EQ(deliveries.size(), 1u);
        if (deliveries.empty()) throw std::runtime_error("no callback");
        return deliveries[0].response;
    }

    LocalHttpServer server;
};

// The route to ask for, whether redirects are followed, and the reply that must come back.
struct ReplyCase {
    const char* name;
    const char* path;
    bool followRedirects;
    long statusCode;
    const char* body;
};

class HttpCurlReplyTest : public HttpCurlTest, public ::testing::WithParamInterface<ReplyCase> {};

// The /moved route shows both settings: not followed, its own 302 arrives with an empty body;
// followed, the 500 and the digits of the second route arrive.
TEST_P(HttpCurlReplyTest, AnyStatusFinishesWithItsBody) {
    HttpRequest request = HttpRequest::Get(server.Url("http", GetParam().path));
    request.followRedirects = GetParam().followRedirects;
    Send(request);
    RunUntilDelivered();
    const Engine::HttpResponse& response = OnlyResponse();
    EXPECT_EQ(response.outcome, HttpOutcome::Finished) << response.error;
    EXPECT_EQ(response.statusCode, GetParam().statusCode);
    EXPECT_EQ(response.body, GetParam().body);
    EXPECT_GT(deliveries[0].frame, sentFrame);
}

INSTANTIATE_TEST_SUITE_P(Replies, HttpCurlReplyTest,
                         ::testing::Values(ReplyCase{"DigitsWithServerError", "/digits", false, 500, "1700000000"},
                                           ReplyCase{"RedirectNotFollowed", "/moved", false, 302, ""},
                                           ReplyCase{"RedirectFollowedWhenAsked", "/moved", true, 500, "1700000000"}),
                         ::testing::PrintToStringParamName());

TEST_F(HttpCurlTest, PostFormReachesTheServerAsFieldsWithHeaders) {
    // The plus sign must be escaped, since form decoding would turn it into a space. The literal
    // is split before the last "e" because a hex escape takes in every hex digit after it, and "e"
    // is one.
    HttpRequest request = HttpRequest::PostForm(server.Url("http", "/echo"),
                                                {{"user id", "a&b=c+d"}, {"note", "cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e"}});
    request.headers = {{"X-Game", "zuv"}};
    Send(request);
    RunUntilDelivered();
    const Engine::HttpResponse& response = OnlyResponse();
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "a&b=c+d|cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e|zuv|application/x-www-form-urlencoded");
}

TEST_F(HttpCurlTest, ARawPostWithoutATypeSendsNoContentTypeOfItsOwn) {
    // With an empty type curl would add its form type to a POST by itself. The echo shows that no
    // Content-Type arrives and that the JSON is not taken for form fields.
    Send(HttpRequest::Post(server.Url("http", "/echo"), R"({"data":"{}"})", ""));
    RunUntilDelivered();
    EXPECT_EQ(OnlyResponse().body, "|||");
}

TEST_F(HttpCurlTest, RepliesAreCappedInSize) {
    // The cap itself, 1048576 bytes, must pass and one byte more must fail.
    for (const std::size_t size : {HttpClient::defaultMaxReplyBytes, HttpClient::defaultMaxReplyBytes + 1}) {
        // OnlyResponse demands a single delivery, so the one from the previous size has to go.
        deliveries.clear();
        Send(HttpRequest::Get(server.Url("http", "/size?n=" + std::to_string(size))));
        RunUntilDelivered();
        const Engine::HttpResponse& response = OnlyResponse();
        if (size <= HttpClient::defaultMaxReplyBytes) {
            EXPECT_EQ(response.outcome, HttpOutcome::Finished) << response.error;
            EXPECT_EQ(response.body.size(), size);
        } else {
            EXPECT_EQ(response.outcome, HttpOutcome::Error);
            EXPECT_EQ(response.error, "Reply larger than 1048576 bytes");
        }
    }
}

TEST_F(HttpCurlTest, RefusedConnectionIsAnError) {
    const RawSocket closed(false);
    Send(HttpRequest::Get(closed.Url("http", "/")));
    RunUntilDelivered();
    const Engine::HttpResponse& response = OnlyResponse();
    EXPECT_EQ(response.outcome, HttpOutcome::Error);
    // The wording comes from below the client, so only its presence is checked.
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpCurlTest, OnlyHttpAndHttpsAreSpoken) {
    // curl can read file addresses itself, so the error depends on the transport limiting the
    // schemes it accepts.
    Send(HttpRequest::Get("file:///etc/hostname"));
    RunUntilDelivered();
    EXPECT_EQ(OnlyResponse().outcome, HttpOutcome::Error);
}

// What ends a request that gets no answer: a server that holds it once connected meets the total
// time-out; a TLS peer that never answers the handshake meets the connect time-out.
struct TimeOutCase {
    const char* name;
    bool stalledHandshake;
    double connectTimeout;
    double totalTimeout;
    HttpOutcome outcome;
    // Least real time in seconds that must pass before the request ends.
    double endsAfter;
};

class HttpCurlTimeOutTest : public HttpCurlTest, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(HttpCurlTimeOutTest, TheRequestEndsAtItsTimeOutInRealTime) {
    const TimeOutCase& c = GetParam();
    const RawSocket silent(true);
    // Both peers exist in either case; the flag picks which one is asked. The https address makes
    // curl begin a handshake that the raw socket leaves unanswered.
    HttpRequest request = HttpRequest::Get(c.stalledHandshake ? silent.Url("https", "/") : server.Url("http", "/hold"));
    request.connectTimeout = c.connectTimeout;
    request.totalTimeout = c.totalTimeout;
    // Taken before Send, so the measured time cannot come out shorter than the request's own.
    const auto start = std::chrono::steady_clock::now();
    Send(request);
    // No request outlives its total time-out; a second more for the transport's polling.
    RunUntil([this] { return !deliveries.empty(); }, c.totalTimeout + 1);
    EXPECT_EQ(OnlyResponse().outcome, c.outcome);
    // Only the lower bound needs a check here, as RunUntil above already limits how long the
    // request may take.
    EXPECT_GE(RealSecondsSince(start), c.endsAfter);
}

// A held reply has its connection, so the 0.5 s connect limit no longer applies and the total of 1
// s ends it. An unfinished handshake still counts as connecting and ends at 0.5 s, long before the
// total of 5 s.
INSTANTIATE_TEST_SUITE_P(
    TimeOuts, HttpCurlTimeOutTest,
    ::testing::Values(TimeOutCase{"HeldReplyMeetsTheTotalTimeOut", false, 0.5, 1, HttpOutcome::TimedOut, 1.0},
                      TimeOutCase{"StalledHandshakeMeetsTheConnectTimeOut", true, 0.5, 5, HttpOutcome::ConnectTimedOut, 0.5}),
    ::testing::PrintToStringParamName());

// Headless frames may run far ahead of real time: a 10 s time-out must not pass in the 1.5 s
// that the server takes.
TEST_F(HttpCurlTest, ASlowServerIsWaitedForWhileTheFrameClockRacesAhead) {
    HttpRequest request = HttpRequest::Get(server.Url("http", "/slow"));
    request.connectTimeout = 5;
    request.totalTimeout = 10;
    Send(request);
    // Each pass sleeps at least a millisecond, so 10000 passes allow the server at least ten real
    // seconds.
    for (int i = 0; i < 10000 && deliveries.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // One virtual second for about a millisecond of real time passes the 10 s limit on the
        // frame clock long before the server answers.
        Frame(1.0);
    }
    EXPECT_EQ(OnlyResponse().outcome, HttpOutcome::Finished);
    EXPECT_EQ(OnlyResponse().body, "late");
    // Proves that the frame clock did pass the time-out; otherwise the test would show nothing.
    EXPECT_GT(SecondsUntilDelivery(), 10.0);
}

TEST_F(HttpCurlTest, AbortInFlightGivesAbortedOnceAndNothingAfter) {
    const Engine::HttpRequestHandle handle = Send(HttpRequest::Get(server.Url("http", "/hold")));
    // Waiting for the server to hold the request makes sure that the abort meets it in flight and
    // not before it was sent.
    RunUntil([this] { return server.Held() > 0; });
    ASSERT_EQ(server.Held(), 1);
    handle.Abort();
    // The condition never holds, so this simply runs frames for 0.2 s: enough to deliver the abort
    // and to expose a second callback.
    RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(OnlyResponse().outcome, HttpOutcome::Aborted);
}

// A certificate that nothing trusts.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    // Valid for an hour from now, so the dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed. The name
    // belongs to the certificate and is not freed separately.
    X509_set_issuer_name(certificate, name);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(certificate, key);
    // The server's TLS context holds its own references, so these two can be released here.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return server;
}

TEST_F(HttpCurlTest, UntrustedCertificateIsRefused) {
    // A second server beside the fixture's, with a valid route, so that the certificate is the
    // only obstacle.
    LocalHttpServer tls(SelfSignedServer());
    tls.Routes().Get("/digits", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("1700000000", "text/plain");
    });
    tls.Start();
    Send(HttpRequest::Get(tls.Url("https", "/digits")));
    RunUntilDelivered();
    const Engine::HttpResponse& response = OnlyResponse();
    EXPECT_EQ(response.outcome, HttpOutcome::Error);
    // Tells a refused certificate from other errors, such as a failed connection.
    EXPECT_THAT(response.error, ::testing::HasSubstr("certificate"));
}

}  // namespace
