/*
 * Takes the mail client through fetches, removals and restarts, and checks the requests it sends,
 * the answers it gives, its memory and the file. A fetch names the highest server id held in
 * memory and adds the mails not yet stored; a removal deletes a mail known to the backend only
 * once the backend has confirmed it. Script installs a new transport each time, so Sent() and the
 * indexes into Requests() count from the latest Script call. Fetches closer together than thirty
 * seconds must be forced to reach the wire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TransactionGuard.h"
#include "tests/online/MailClientFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::MailJson;
using ZuvTest::MailReply;
using Answer = Engine::FakeHttpTransport::Answer;
using ZuvTest::PrintTo;

class MailServiceTest : public ZuvTest::MailClientFixture {};

TEST_F(MailServiceTest, AFetchPostsTheEnvelopeAndStoresEachMailOnceInTheFile) {
    ASSERT_EQ(inited, std::vector<bool>{true});
    // 101 comes twice within one reply, so duplicates have to be caught among the new mails as
    // well as against the stored ones.
    Script(Answer::Respond(200, MailReply({MailJson(101), MailJson(102), MailJson(101)})));
    // Unforced and still sent, because no earlier fetch has started the thirty-second window.
    Fetch(false);
    ASSERT_EQ(Sent(), 1u);
    const Engine::HttpRequest& request = fake->Requests()[0];
    EXPECT_EQ(request.method, Engine::HttpMethod::Post);
    EXPECT_EQ(request.url, ZuvTest::kMailGetUrl);
    // The value of data is JSON packed into a string, hence the escaped quotes. The whole text is
    // compared, so member order counts too, and mail_id is 0 while no mail is held.
    EXPECT_EQ(request.body,
              R"({"data":"{\"game_code\":\"zuv\",\"user_id\":\"device-1\",\"mail_id\":0,\"platform\":\"android\"}"})");
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 2u);
    const auto& mail = *lists[0][0];
    EXPECT_EQ(mail.ServerMailId, 101);
    EXPECT_EQ(mail.Title, "Title 101");
    EXPECT_EQ(mail.SenderInfo, "Diner");
    ASSERT_EQ(mail.RewardList.size(), 1u);
    EXPECT_EQ(mail.RewardList[0].RewardType, "gem");
    EXPECT_EQ(mail.RewardList[0].RewardValue, 50);
    EXPECT_EQ(mail.RewardList[0].RewardIcon, "gem");
    // The reward detail is written back as the backend wrote it, member order included.
    EXPECT_EQ(Rows("SELECT server_mail_id, title, message, mail_type, display_icon, sender_info, reward "
                   "FROM user_server_mail ORDER BY mail_id"),
              (std::vector<std::vector<std::string>>{
                  {"101", "Title 101", "Message", "gift", "gift", "Diner",
                   R"({"reward_detail":[{"type":"gem","value":50,"icon":"gem"}]})"},
                  {"102", "Title 102", "Message", "gift", "gift", "Diner",
                   R"({"reward_detail":[{"type":"gem","value":50,"icon":"gem"}]})"}}));

    // Delivered again, with one more: only the new one is stored, and the request names the highest id.
    Script(Answer::Respond(200, MailReply({MailJson(102), MailJson(103)})));
    // Forced, because the window of the first fetch is still open.
    Fetch();
    // The backslashes belong to the searched text, since the inner JSON is escaped inside the
    // envelope.
    EXPECT_NE(fake->Requests()[0].body.find(R"(\"mail_id\":102)"), std::string::npos);
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"101"}, {"102"}, {"103"}}));
    EXPECT_EQ(lists.back().size(), 3u);
}

TEST_F(MailServiceTest, AFetchLogsTheSizeAndMailCountOfItsReplyAndNotItsText) {
    const std::string reply = MailReply({MailJson(101), MailJson(102), MailJson(101)});
    Script(Answer::Respond(200, reply));
    log.Clear();
    Fetch();
    // The count is that of the reply as received: 3 mails, although the repeated 101 leaves only
    // two to store.
    EXPECT_TRUE(log.Has(Engine::LogType::Log,
                        "Request Finished Successfully! " + std::to_string(reply.size()) + " bytes, 3 mails"));
    // Goes through lines of every type, so the title may not turn up in a warning or an error
    // either.
    for (const auto& [type, text] : log.Lines()) EXPECT_EQ(text.find("Title 101"), std::string::npos) << text;
}

TEST_F(MailServiceTest, ARestartListsTheStoredMailsInTableOrderAndItsFirstFetchAsksFromZero) {
    Script(Answer::Respond(200, MailReply({MailJson(205), MailJson(201)})));
    Fetch();
    Reopen();
    Script(Answer::Respond(200, MailReply({MailJson(201), MailJson(205)})));
    // In the frame of the start, before the rows are read.
    Fetch(false);
    // No row is in memory yet, so the highest known id is still 0.
    EXPECT_NE(fake->Requests()[0].body.find(R"(\"mail_id\":0)"), std::string::npos);
    // The reply brings both mails in the opposite order. They are recognised as stored, so no row
    // is added and the list keeps the table's 205, 201.
    ASSERT_EQ(lists.back().size(), 2u);
    EXPECT_EQ(lists.back()[0]->ServerMailId, 205);
    EXPECT_EQ(lists.back()[1]->ServerMailId, 201);
    EXPECT_EQ(Rows().size(), 2u);
    Fetch();
    // 205 is the first row and 201 the last, which shows that the request takes the largest id and
    // not the latest row.
    EXPECT_NE(fake->Requests()[1].body.find(R"(\"mail_id\":205)"), std::string::npos);
}

struct WindowCase {
    const char* name;
    double wait;  // seconds between the two fetches
    bool force;
    std::size_t requests;  // sent by the second fetch
};

// The bool says whether the first fetch fails. Each window case runs both ways with the same
// expected request count, so a failed fetch starts the window just as an answered one does.
class MailWindowTest : public MailServiceTest, public ::testing::WithParamInterface<std::tuple<WindowCase, bool>> {};

TEST_P(MailWindowTest, AnUnforcedFetchWithinThirtySecondsAnswersFromMemory) {
    const auto& [c, firstFails] = GetParam();
    Script(firstFails ? Answer::Fail("Connection refused") : Answer::Respond(200, MailReply({MailJson(1)})));
    Fetch(false);
    Script(Answer::Respond(200, MailReply({MailJson(1), MailJson(2)})));
    // Taken once the first fetch has ended. The waits of 29.5 and 30.5 seconds stay half a second
    // clear of the limit, which leaves room for the frames the fetches take.
    const double start = Engine::Time::time;
    while (Engine::Time::time - start < c.wait) Frame(0.25);
    Fetch(c.force);
    EXPECT_EQ(Sent(), c.requests);
    ASSERT_EQ(lists.size(), 2u);
    // From memory the second list is as long as the first, one mail or none after a failure. When
    // the wire is asked it holds both mails in either case.
    EXPECT_EQ(lists[1].size(), c.requests == 0 ? lists[0].size() : 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Window, MailWindowTest,
    ::testing::Combine(::testing::Values(WindowCase{"SoonAfterFromMemory", 1, false, 0},
                                         WindowCase{"JustBeforeThirtySeconds", 29.5, false, 0},
                                         WindowCase{"AfterThirtySecondsAsksAgain", 30.5, false, 1},
                                         WindowCase{"ForcedAsksAtOnce", 1, true, 1}),
                       ::testing::Bool()),
    [](const auto& info) {
        // Parameterised tests need distinct names, so the failing run gets a suffix, as in
        // ForcedAsksAtOnceAfterAFailure.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "AfterAFailure" : "");
    });

TEST_F(MailServiceTest, NewRowsJoinAnOpenTransactionAndLeaveItOpenForItsOwner) {
    connection->BeginTransaction();
    Script(Answer::Respond(200, MailReply({MailJson(7)})));
    Fetch();
    EXPECT_TRUE(connection->IsInTransaction());
    // Rows reads over a second connection, which does not see uncommitted rows. An empty result
    // therefore means that the client has not committed on its owner's behalf.
    EXPECT_TRUE(Rows().empty());
    connection->Commit();
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"7"}}));
}

TEST_F(MailServiceTest, TheRewardListKeepsTheObjectsInOrderAndReadsNoUsableRewardFromOthers) {
    Script(Answer::Respond(
        200, MailReply({MailJson(1, R"([{"type":"coin","value":10,"icon":"c"},7,{"type":"cash","value":3}])"),
                        MailJson(2, R"({"type":"gem","value":5})"), MailJson(3, "null"),
                        MailJson(4, R"([{"type":"gem","value":"50"},{"type":5,"value":1},{"type":"gem","value":9}])")})));
    Fetch();
    ASSERT_EQ(lists[0].size(), 4u);
    const auto& first = lists[0][0]->RewardList;
    // The bare 7 is not an object and drops out, leaving two of three entries. An object with an
    // unreadable member keeps its place instead, as the fourth mail shows.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].RewardType, "coin");
    EXPECT_EQ(first[0].RewardValue, 10);
    EXPECT_EQ(first[1].RewardType, "cash");
    EXPECT_EQ(first[1].RewardIcon, "");
    // A reward detail that is an object or null gives no rewards, but the mail itself is kept.
    EXPECT_TRUE(lists[0][1]->RewardList.empty());
    EXPECT_TRUE(lists[0][2]->RewardList.empty());
    // An entry whose type or value cannot be read stays first, without a type: it grants nothing.
    const auto& fourth = lists[0][3]->RewardList;
    ASSERT_EQ(fourth.size(), 3u);
    EXPECT_EQ(fourth[0].RewardType, "");
    EXPECT_EQ(fourth[1].RewardType, "");
    EXPECT_EQ(fourth[2].RewardType, "gem");
}

TEST_F(MailServiceTest, AConfirmedRemovalDeletesTheRowAndReturnsTheMail) {
    Script(Answer::Respond(200, MailReply({MailJson(31), MailJson(32)})));
    Fetch();
    // Removal goes by the local id of the row; the client looks up the server id, 31, and puts
    // that in the request.
    const int mailId = lists[0][0]->MailId;
    const auto removed = Remove(mailId);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->ServerMailId, 31);
    EXPECT_EQ(fake->Requests().back().url, ZuvTest::kMailRemoveUrl);
    EXPECT_EQ(fake->Requests().back().body,
              R"({"data":"{\"game_code\":\"zuv\",\"user_id\":\"device-1\",\"mail_id\":31,\"platform\":\"android\"}"})");
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"32"}}));
    EXPECT_EQ(client->MailInfoList().size(), 1u);
    // Gone: a second removal of it asks nothing.
    const std::size_t sent = Sent();
    EXPECT_FALSE(Remove(mailId));
    EXPECT_EQ(Sent(), sent);
}

TEST_F(MailServiceTest, AMailKnownOnlyHereIsRemovedWithoutAsking) {
    // Server id 0 marks the local mail: a fetch refuses ids below 1, so it cannot have come from
    // the backend.
    ZUV::Testing::WriteDatabase(file, "INSERT INTO user_server_mail (server_mail_id, title, message, mail_type, "
                                      "display_icon, sender_info, reward) VALUES (0, 'Local', '', '', '', '', '')");
    // The running client read its rows before this one was written, so only a new start finds it.
    Reopen();
    Frame();
    ASSERT_EQ(client->MailInfoList().size(), 1u);
    const auto removed = Remove(client->MailInfoList()[0]->MailId);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->Title, "Local");
    EXPECT_EQ(Sent(), 0u);
    EXPECT_TRUE(Rows().empty());
}

struct RemovalCase {
    const char* name;
    Engine::FakeHttpTransport::Answer answer;
};

class MailRemovalFailureTest : public MailServiceTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(MailRemovalFailureTest, KeepsTheMailHereAndAnswersNull) {
    Script(Answer::Respond(200, MailReply({MailJson(41)})));
    Fetch();
    // The new transport starts the count again, so the single request below is the removal alone,
    // sent once and not repeated after the failure.
    Script(Answer::Respond(200, MailReply({})), GetParam().answer);
    const int mailId = lists[0][0]->MailId;
    EXPECT_FALSE(Remove(mailId));
    EXPECT_EQ(Sent(), 1u);
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"41"}}));
    ASSERT_EQ(client->MailInfoList().size(), 1u);
    // And it can be collected again.
    Script(Answer::Respond(200, MailReply({})));
    // Script's default removal answer has error_code 0, so this time the removal is confirmed.
    EXPECT_TRUE(Remove(mailId));
}

// Only an integer 0 confirms a removal. This is stricter than a fetch, which also accepts -1 or a
// missing code; here both keep the mail, as do "0" and 0.0.
INSTANTIATE_TEST_SUITE_P(
    Removals, MailRemovalFailureTest,
    ::testing::Values(RemovalCase{"Unreachable", Answer::Unreachable()},
                      RemovalCase{"Refused", Answer::Fail("Connection refused")},
                      RemovalCase{"TimedOut", Answer::Silent()},
                      RemovalCase{"Http500", Answer::Respond(500, "Internal Server Error")},
                      RemovalCase{"ErrorCode5", Answer::Respond(200, R"({"error_code":5})")},
                      RemovalCase{"ErrorCodeMinus1", Answer::Respond(200, R"({"error_code":-1})")},
                      RemovalCase{"EmptyObject", Answer::Respond(200, "{}")},
                      RemovalCase{"ErrorCodeAsText", Answer::Respond(200, R"({"error_code":"0"})")},
                      RemovalCase{"ErrorCodeAsFraction", Answer::Respond(200, R"({"error_code":0.0})")},
                      RemovalCase{"NotJson", Answer::Respond(200, "error_code: 0")},
                      RemovalCase{"TopLevelArray", Answer::Respond(200, "[0]")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailServiceTest, WithoutAConnectionInitAnswersFalseAndWithoutAnAddressNothingIsSent) {
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<Tavlek::MailService::MailService>();
    std::vector<bool> answers;
    bare->Init(nullptr, "device-1", "zuv", [&](bool ok) { answers.push_back(ok); });
    // No frame passes before this check: the refusal arrives while Init is still running.
    EXPECT_EQ(answers, std::vector<bool>{false});

    Reopen();
    // Reopen sets both links again through Open, so they can be cleared only after it.
    client->GetMailApiLink.clear();
    client->RemoveMailApiLink.clear();
    Frame();
    Fetch();
    EXPECT_EQ(Sent(), 0u);
    // The callback still runs, with an empty list, so a caller waiting for its answer is not left
    // hanging.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0u);
}

}  // namespace
