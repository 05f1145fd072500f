/*
 * Tests the Facebook service by itself, with a fake SDK for login, invites and graph queries and a
 * fake HTTP transport for the backend. Requests are checked as they were sent, down to the order
 * of their keys, and replies are scripted per address. The calls answer through callbacks, so a
 * test stores the answer in a local variable and runs frames until it is there. Scripted answers
 * and stored preferences have to be in place before the call that reads them. Bad input must end
 * in a failure answer or be dropped, and must not leave a caller waiting.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Preferences.h"
#include "tests/online/SocialFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using Answer = Engine::FakeHttpTransport::Answer;
using Tavlek::SocialPlatformService::FacebookService;
using ZuvTest::PrintTo;

// Adds helpers to look into a sent request and to wait for a fetched save.
class FacebookServiceTest : public ZuvTest::SocialFixture {
protected:
    // The body is an object whose "data" is again JSON in text form, so it is parsed twice. An
    // index or key that does not exist throws, which fails the test.
    nlohmann::json SentInner(std::size_t index = 0) const {
        const nlohmann::json envelope = nlohmann::json::parse(wire->Requests().at(index).body);
        return nlohmann::json::parse(envelope.at("data").get<std::string>());
    }
    struct Fetched {
        bool success = true;
        std::int64_t lastUpdate = -1;
        std::shared_ptr<const nlohmann::json> payload;
    };
    // An empty result means that the callback did not come before the wait ended, which differs
    // from a fetch that answered with a failure. The callback writes to a local variable, so the
    // wait has to happen in here.
    std::optional<Fetched> Fetch() {
        std::optional<Fetched> fetched;
        service->FBGetSave([&](bool success, std::int64_t lastUpdate, std::shared_ptr<const nlohmann::json> payload) {
            fetched = Fetched{success, lastUpdate, std::move(payload)};
        });
        Until([&] { return fetched.has_value(); });
        return fetched;
    }
};

TEST_F(FacebookServiceTest, TheStageNamesTheGameCodeAndTheFourAddresses) {
    // The development stage adds _dev to the game code and to each address. A release keeps the
    // plain game code and ends its addresses with its version, as in fbGetSave_2_0_0.
    Connect(true);
    EXPECT_EQ(service->GameCode(), "zuv_dev");
    EXPECT_EQ(service->FbSavePath(), std::string(kGateway) + "/fbSave_dev");
    EXPECT_EQ(service->FbGetRankPath(), std::string(kGateway) + "/fbGetRank_dev");

    auto* release = Engine::GameObject::Create("Release")->AddComponent<FacebookService>();
    release->FBApiLink = kGateway;
    release->IsDev = false;
    release->Version = "2_0_0";
    release->Init("zuv", nullptr);
    EXPECT_EQ(release->GameCode(), "zuv");
    EXPECT_EQ(release->FbGetSavePath(), std::string(kGateway) + "/fbGetSave_2_0_0");
    EXPECT_EQ(release->FbSubmitScorePath(), std::string(kGateway) + "/fbSubmitScore_2_0_0");
}

TEST_F(FacebookServiceTest, AnUploadSendsTheInnerRequestAsTextInItsEnvelopeInTheProtocolsOrder) {
    // The graph answer holds an id but no email, which is why the request below carries an empty
    // one.
    sdk->graphAnswers.emplace_back("/me?", Engine::SocialResult{"", R"({"id":"1001"})"});
    Connect();
    Answer(kGateway, Answer::Respond(200, R"({"data":{"data":"x","last_update":1700000000}})"));
    std::optional<std::pair<bool, std::int64_t>> answer;
    service->FBSave(R"({"coin":5})", [&](bool success, std::int64_t lastUpdate) { answer.emplace(success, lastUpdate); });
    Until([&] { return answer.has_value(); });

    ASSERT_EQ(wire->Requests().size(), 1u);
    EXPECT_EQ(wire->Requests()[0].url, std::string(kGateway) + "/fbSave_dev");
    // Searching backwards from position 0 can match at the start only, so this is a prefix test.
    // It is made on the raw body, where the escaping and the key order are still visible.
    EXPECT_EQ(wire->Requests()[0].body.rfind(R"({"data":"{\"game_code\":\"zuv_dev\",\"platform\":\"android\",)", 0), 0u);
    const nlohmann::json inner = SentInner();
    // A plain nlohmann::json sorts its keys by name; ordered_json keeps them as they were written.
    const auto ordered =
        nlohmann::ordered_json::parse(nlohmann::json::parse(wire->Requests()[0].body).at("data").get<std::string>());
    std::vector<std::string> keys;
    for (const auto& [key, value] : ordered.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"game_code", "platform", "fbid", "email", "data"}));
    EXPECT_EQ(inner["fbid"], "1001");
    EXPECT_EQ(inner["email"], "");  // none fetched
    // The save stays text inside the inner request and is not unfolded into an object, so it comes
    // out exactly as it was passed in.
    EXPECT_EQ(inner["data"], R"({"coin":5})");
    EXPECT_EQ(answer, std::make_pair(true, std::int64_t{1700000000}));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Request Finished Successfully!"));
}

TEST_F(FacebookServiceTest, LoggedOutNothingIsSentAndEveryAnswerIsAFailureAtOnce) {
    sdk->loginSucceeds = false;
    Connect();
    EXPECT_FALSE(loggedIn);
    // The first four start as true and the last as false, so a callback that was never called
    // fails the test. No frames run in between: the answers must come within the calls themselves.
    bool saved = true, fetched = true, scored = true, invited = true, checked = false;
    service->FBSave("{}", [&](bool success, std::int64_t) { saved = success; });
    service->FBGetSave([&](bool success, std::int64_t, auto) { fetched = success; });
    service->SubmitScore(10, 1, [&](bool success) { scored = success; });
    service->InviteFriend("t", "m", [&](bool success) { invited = success; });
    service->CheckInviteSuccess([&] { checked = true; });
    EXPECT_FALSE(saved || fetched || scored || invited);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(wire->Requests().empty());
    EXPECT_EQ(service->GetFBId(), "");
}

// One bad reply of the backend with the line it should log. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct BadReply {
    const char* name;
    Answer answer;
    const char* logLine;  // "" when the protocol logs nothing
};

class FacebookServiceBadReplyTest : public FacebookServiceTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(FacebookServiceBadReplyTest, TheFetchFailsCleanlyWithItsLine) {
    Connect();
    // Lowers the limit to 1000 bytes for this case; its reply of 5002 bytes is valid JSON and
    // fails for its size alone.
    if (std::string(GetParam().name) == "HugeReply") Engine::HttpClient::SetMaxReplyBytes(1000);
    Answer(kGateway, GetParam().answer);
    const auto fetched = Fetch();
    ASSERT_TRUE(fetched);
    EXPECT_FALSE(fetched->success);
    // A failure looks the same whatever its cause: time 0 and no payload.
    EXPECT_EQ(fetched->lastUpdate, 0);
    EXPECT_FALSE(fetched->payload);
    const std::string line = GetParam().logLine;
    if (!line.empty()) {
        // The cases log at different levels, and the text is what counts here.
        EXPECT_TRUE(log.Has(Engine::LogType::Error, line) || log.Has(Engine::LogType::Warning, line) ||
                    log.Has(Engine::LogType::Log, line));
    }
}

// The cases run from the connection through the HTTP status to the shape of the reply. An HTML
// page and a bare list end in the same line, since neither gives an object. A reply whose data is
// absent or null fails without a line.
INSTANTIATE_TEST_SUITE_P(
    Cases, FacebookServiceBadReplyTest,
    ::testing::Values(
        BadReply{"Unreachable", Answer::Unreachable(), ""},
        BadReply{"TimedOut", Answer::Silent(), ""},
        BadReply{"Failed", Answer::Fail("connection reset"), "Request Finished with Error! connection reset"},
        BadReply{"Http500", Answer::Respond(500, "<html>oops</html>"), "Facebook service dict is null"},
        BadReply{"Refused", Answer::Respond(200, R"({"error_code":7,"data":{}})"),
                 "Facebook service get save error code:7"},
        BadReply{"NoData", Answer::Respond(200, R"({"error_code":0})"), ""},
        BadReply{"NullData", Answer::Respond(200, R"({"data":null})"), ""},
        BadReply{"DataNoObject", Answer::Respond(200, R"({"data":[1]})"), "data is no object"},
        BadReply{"ErrorCodeText", Answer::Respond(200, R"({"error_code":"7","data":{}})"), "error_code is no integer"},
        BadReply{"LastUpdateText", Answer::Respond(200, R"({"data":{"data":"{}","last_update":"x"}})"),
                 "last_update"},
        BadReply{"WithoutLastUpdate", Answer::Respond(200, R"({"data":{"data":"{}"}})"), "last_update"},
        BadReply{"PayloadNoText", Answer::Respond(200, R"({"data":{"data":5,"last_update":1}})"),
                 "is no string"},
        BadReply{"ReplyNoObject", Answer::Respond(200, "[]"), "Facebook service dict is null"},
        BadReply{"HugeReply", Answer::Respond(200, std::string(5000, ' ') + "{}"), "Request Finished with Error!"}),
    ::testing::PrintToStringParamName());

// A data object without a save inside means that the player has none stored, which is a success.
// Code -3 passes here, while 7 is a refusal in the cases above.
TEST_F(FacebookServiceTest, AReplyWithoutAStoredSaveSucceedsWithoutPayloadAndNoRefusalCodesPass) {
    Connect();
    Answer(kGateway, Answer::Respond(200, R"({"error_code":-3,"data":{}})"));
    auto fetched = Fetch();
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(fetched->success);
    EXPECT_EQ(fetched->lastUpdate, 0);
    EXPECT_FALSE(fetched->payload);

    // A new transport starts without the answer scripted above for the same address, so the fetch
    // gets the reply set next.
    wire = std::make_shared<Engine::FakeHttpTransport>();
    Engine::HttpClient::SetTransport(wire);
    Answer(kGateway, Answer::Respond(200, R"({"error_code":0,"data":{"data":"{\"coin\":3}","last_update":9}})"));
    fetched = Fetch();
    ASSERT_TRUE(fetched && fetched->payload);
    EXPECT_EQ(fetched->lastUpdate, 9);
    // The payload arrives parsed: its text has become an object with coin 3.
    EXPECT_EQ((*fetched->payload)["coin"], 3);
}

TEST_F(FacebookServiceTest, TheFetchGivesUpAfterFiveSeconds) {
    Connect();
    Answer(kGateway, Answer::Silent());
    const double start = Now();
    const auto fetched = Fetch();
    ASSERT_TRUE(fetched);
    EXPECT_FALSE(fetched->success);
    // The tolerance leaves room for the frame in which the timeout is noticed.
    EXPECT_NEAR(Now() - start, 5.0, 0.1);
}

TEST_F(FacebookServiceTest, RankRowsOfTheWrongShapeAreAFailure) {
    using Tavlek::SocialPlatformService::FacebookService;
    FacebookService::RankList top, current;
    std::int32_t rank = 0;
    // The rank sent is 2^32 + 2, more than 32 bits can hold, and comes out as 2. The reply has no
    // "current" list, which leaves that list null and is still a success.
    EXPECT_TRUE(FacebookService::DecodeRankMessage(
        R"({"data":{"currentRank":4294967298,"top":[{"name":"a","score":5,"rank":1,"profile_url":"u"}]}})", top, current,
        rank));
    EXPECT_EQ(rank, 2);  // the low 32 bits
    ASSERT_TRUE(top);
    EXPECT_EQ(top->at(0).Score, 5);
    EXPECT_FALSE(current);
    // In turn: a list that is an object, a row that is a number, a score and a rank given as text,
    // and a refusal code.
    for (const char* bad : {R"({"data":{"top":{}}})", R"({"data":{"top":[1]}})", R"({"data":{"top":[{"score":"x"}]}})",
                            R"({"data":{"currentRank":"1"}})", R"({"error_code":2,"data":{}})"})
        EXPECT_FALSE(FacebookService::DecodeRankMessage(bad, top, current, rank)) << bad;
}

TEST_F(FacebookServiceTest, TheRankQueryOfALoggedOutPlayerNamesNone) {
    sdk->loginSucceeds = false;
    Connect();
    Answer(kGateway, Answer::Respond(200, R"({"data":{"currentRank":1,"top":[],"current":[]}})"));
    std::optional<bool> answer;
    // Unlike a save or a score, the ranking can be read without a login, so the request is sent
    // with a placeholder for the player.
    service->GetRank(1, 1, 10, 5, [&](bool success, auto, auto, std::int32_t) { answer = success; });
    Until([&] { return answer.has_value(); });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(SentInner()["user_id"], "none");
}

TEST_F(FacebookServiceTest, InvitesAreCountedOncePerFriendWhoAccepted) {
    Connect();
    sdk->SendInvites("501", "11,12,13");
    std::optional<bool> sent;
    service->InviteFriend("Invite Friends!", "Invite Friends!", [&](bool result) { sent = result; });
    Until([&] { return sent.has_value(); });
    ASSERT_EQ(sent, true);
    // Each invite is kept as the request id, an underscore and the friend's id, so one request to
    // three friends gives three entries.
    EXPECT_EQ(service->RequestIdSet(), (std::set<std::string>{"501_11", "501_12", "501_13"}));
    EXPECT_TRUE(sdk->dialogs.at(0).filters.empty());  // the development stage lets every friend in

    // Friend 11 is invited a second time and accepts both; 13 has not accepted yet.
    sdk->SendInvites("502", "11");
    sent.reset();
    service->InviteFriend("t", "m", [&](bool result) { sent = result; });
    Until([&] { return sent.has_value(); });
    // An invite that the graph no longer lists counts as accepted. Here 501_11, 501_12 and 502_11
    // are gone, which makes two friends, because 11 stands in two of them.
    sdk->Pending({"501_13"});
    bool checked = false;
    service->CheckInviteSuccess([&] { checked = true; });
    Until([&] { return checked; });

    EXPECT_EQ(service->AcceptedInviteCount(), 2);
    EXPECT_EQ(service->RequestIdSet(), (std::set<std::string>{"501_13"}));
    // Both sets are also kept in the preferences as comma-separated text: friend ids for the
    // accepted, whole entries for the open ones.
    EXPECT_EQ(Engine::Preferences::Shared().GetString("fbAcceptedKey"), "11,12");
    EXPECT_EQ(Engine::Preferences::Shared().GetString("fbRequestKey"), "501_13");
}

TEST_F(FacebookServiceTest, AGraphAnswerOfTheWrongShapeChangesNothingAndStillAnswers) {
    // Stored before the connect, as the service takes its open invites from the preferences. The
    // entry 777 has no friend part.
    Engine::Preferences::Shared().SetString("fbRequestKey", "501_11,501_11,777");
    sdk->Pending({"501_11", "777"});
    Connect();
    EXPECT_EQ(service->RequestIdSet().size(), 2u);  // a repeated entry loads once
    // An invite absent from the answer counts as accepted, so an unreadable answer taken for an
    // empty one would accept them all. The sizes and counts below show that a list, broken text
    // and an error each leave the invites open.
    for (const Engine::SocialResult& answer : {Engine::SocialResult{"", "[1,2]"}, Engine::SocialResult{"", "not json"},
                                               Engine::SocialResult{"graph down", "{}"}}) {
        sdk->graphAnswers = {{"/?ids=", answer}};
        bool checked = false;
        service->CheckInviteSuccess([&] { checked = true; });
        Until([&] { return checked; });
        EXPECT_TRUE(checked);
        EXPECT_EQ(service->AcceptedInviteCount(), 0);
        EXPECT_EQ(service->RequestIdSet().size(), 2u);
    }
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "handle invite error:graph down"));

    // Accepted: the entry without a friend id is removed and counts nobody.
    sdk->graphAnswers = {{"/?ids=", Engine::SocialResult{"", "{}"}}};
    bool checked = false;
    service->CheckInviteSuccess([&] { checked = true; });
    Until([&] { return checked; });
    EXPECT_EQ(service->AcceptedInviteCount(), 1);
    EXPECT_TRUE(service->RequestIdSet().empty());
}

TEST_F(FacebookServiceTest, IdsThatAreNoIdsAreNeverSentNorKept) {
    // An id with an ampersand could add a parameter of its own to a request. It is dropped, so the
    // player has no id and an upload fails without being sent.
    sdk->userId = "1001&fbid=2";
    // The second entry would put a path into the graph query. It is left out when the invites are
    // loaded, and the first one is kept.
    Engine::Preferences::Shared().SetString("fbRequestKey", "501_11,5/../x_12");
    sdk->Pending({"501_11", "9_12"});
    Connect();
    EXPECT_EQ(service->GetFBId(), "");
    bool saved = true;
    service->FBSave("{}", [&](bool success, std::int64_t) { saved = success; });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(wire->Requests().empty());
    EXPECT_EQ(service->RequestIdSet(), (std::set<std::string>{"501_11"}));

    // Of the two recipients, 12 is kept and the malformed one is dropped, without losing the whole
    // invite.
    sdk->dialogAnswers.push_back({"", R"({"request":"9","to":"12,13&x=1"})", false});
    std::optional<bool> sent;
    service->InviteFriend("t", "m", [&](bool result) { sent = result; });
    Until([&] { return sent.has_value(); });
    EXPECT_EQ(service->RequestIdSet(), (std::set<std::string>{"501_11", "9_12"}));
    // Looks at each query the SDK received, so an id that slipped through on any path would show.
    for (const auto& query : sdk->queries) {
        EXPECT_EQ(query.query.find(".."), std::string::npos) << query.query;
        EXPECT_EQ(query.query.find("&x="), std::string::npos) << query.query;
    }
}

TEST_F(FacebookServiceTest, ALogoutAnswersAtTheEndOfTheFrameAndForgetsTheId) {
    Connect();
    EXPECT_EQ(service->GetFBId(), "1001");
    std::optional<bool> answer;
    service->Logout([&](bool result) { answer = result; });
    // Tests that no answer has come yet, not that the answer is false; a caller can rely on the
    // callback not running inside Logout.
    EXPECT_FALSE(answer);
    Frame();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(service->GetFBId(), "");
}

TEST_F(FacebookServiceTest, AReleaseInvitesOnlyFriendsWhoDoNotPlayAndACancelSendsNothing) {
    // No invite is scripted, so the dialog ends as cancelled. The callback still comes, with
    // false, and no entry is stored.
    Connect(false);
    std::optional<bool> sent;
    service->InviteFriend("t", "m", [&](bool result) { sent = result; });
    Until([&] { return sent.has_value(); });
    EXPECT_EQ(sent, false);
    EXPECT_EQ(sdk->dialogs.at(0).filters, std::vector<std::string>{"app_non_users"});
    EXPECT_EQ(sdk->dialogs.at(0).maxRecipients, 50);
    EXPECT_TRUE(service->RequestIdSet().empty());
}

}  // namespace
