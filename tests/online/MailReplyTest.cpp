/*
 * Feeds good, broken and randomly damaged fetch replies to the mail client and checks the list it
 * hands out, its in-memory rows, the database file and the error log. The table of cases goes over
 * the scripted wire with one mail already stored, while the random damage goes straight into the
 * client's decoder. Both check after a reply that no transaction is left open. The later tests
 * also reopen the client on the same file, so that what was kept in memory is compared with what a
 * new start reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "tests/online/MailClientFixture.h"
#include "tests/support/NamedCase.h"
#include "tests/support/StderrCapture.h"

namespace {

using Answer = Engine::FakeHttpTransport::Answer;
using ZuvTest::MailJson;
using ZuvTest::MailReply;
using ZuvTest::PrintTo;

// One answer to the second fetch and its outcome. Mail 1 comes from the first fetch and is not
// listed in stored, because the test adds it to the expected rows itself.
struct FetchCase {
    const char* name;
    Answer answer;
    std::vector<std::string> stored;  // server ids in the file afterwards
    const char* logged;               // the one error line; nothing: none
};

class MailFetchReplyTest : public ZuvTest::MailClientFixture, public ::testing::WithParamInterface<FetchCase> {};

// Every answer ends in one callback with every stored mail, and stores exactly the readable new mails.
TEST_P(MailFetchReplyTest, EndsWithTheStoredListAndStoresOnlyReadableMails) {
    const FetchCase& c = GetParam();
    // Mail 1 goes in first, so each case also shows that a bad reply leaves earlier mails in place
    // and still lists them.
    Script(Answer::Respond(200, MailReply({MailJson(1)})));
    Fetch();
    Script(c.answer);
    // Leaves only the second fetch's lines to be counted below.
    log.Clear();
    // Forced by default. An unforced fetch this soon after the first would be answered from
    // memory, and the case's answer would never be used.
    Fetch();
    ASSERT_EQ(lists.size(), 2u);
    std::vector<std::vector<std::string>> expected{{"1"}};
    // Rows come back by local id, which is the order of arrival and not of server ids:
    // NullAndMissingTexts expects 1, 3, 2.
    for (const auto& id : c.stored) expected.push_back({id});
    EXPECT_EQ(Rows(), expected);
    ASSERT_EQ(lists[1].size(), expected.size());
    EXPECT_EQ(client->UserServerMailDictionary().size(), expected.size());
    EXPECT_FALSE(connection->IsInTransaction());
    if (!c.logged) {
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    } else {
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, c.logged)) << c.logged;
    }
}

// Nested(2) is [[]], well-formed JSON, so depth is the one thing a reader can object to.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// 1500 mails with ids 2 to 1501. It starts at 2 because the test has already stored mail 1, which
// would not be stored again.
std::string HugeList() {
    std::vector<std::string> mails;
    for (int id = 2; id <= 1501; ++id) mails.push_back(MailJson(id));
    return MailReply(mails);
}

// The same range as HugeList in the form of the stored column; the two loops have to change
// together.
std::vector<std::string> HugeIds() {
    std::vector<std::string> ids;
    for (int id = 2; id <= 1501; ++id) ids.push_back(std::to_string(id));
    return ids;
}

// Follows the unreadable mail in many cases: finding 2 in the file shows that the bad entry was
// skipped without giving up the rest of the list.
const std::string kGood = MailJson(2);

// An error code of 0, -1 or none lets the mails in; another number or a text refuses the whole
// reply. 4294967296 is 2^32 and would turn into 0, a success, if it were cut to 32 bits. Data of
// the wrong type also costs the whole reply, but a bad element costs only itself and is logged
// with its index. 2147483648 is one more than a signed 32-bit id can hold. Missing or null texts
// and odd reward values do not keep a mail out.
INSTANTIATE_TEST_SUITE_P(
    Replies, MailFetchReplyTest,
    ::testing::Values(
        FetchCase{"Unreachable", Answer::Unreachable(), {}, nullptr},
        FetchCase{"Refused", Answer::Fail("Connection refused"), {}, "Request Finished with Error! Connection refused\n"},
        FetchCase{"TimedOut", Answer::Silent(), {}, nullptr},
        FetchCase{"Http500", Answer::Respond(500, "Internal Server Error"), {}, "Mail service dict is null"},
        FetchCase{"ErrorCode0", Answer::Respond(200, MailReply({kGood}, "0")), {"2"}, nullptr},
        FetchCase{"ErrorCodeMinus1", Answer::Respond(200, MailReply({kGood}, "-1")), {"2"}, nullptr},
        FetchCase{"ErrorCode1", Answer::Respond(200, MailReply({kGood}, "1")), {}, "Mail service get mail error code:1"},
        FetchCase{"ErrorCode7", Answer::Respond(200, MailReply({kGood}, "7")), {}, "Mail service get mail error code:7"},
        FetchCase{"ErrorCodeBeyond32Bits", Answer::Respond(200, MailReply({kGood}, "4294967296")), {},
                  "Mail service get mail error code:4294967296"},
        FetchCase{"ErrorCodeAsText", Answer::Respond(200, MailReply({kGood}, R"("1")")), {}, "bad member: error_code"},
        FetchCase{"NoErrorCode", Answer::Respond(200, R"({"data":[)" + kGood + "]}"), {"2"}, nullptr},
        FetchCase{"InvalidJson", Answer::Respond(200, R"({"data":[{"mail_id":2)"), {}, "Mail service dict is null"},
        FetchCase{"TopLevelArray", Answer::Respond(200, "[" + kGood + "]"), {}, "Mail service dict is null"},
        FetchCase{"NoData", Answer::Respond(200, R"({"error_code":0})"), {}, nullptr},
        FetchCase{"NullData", Answer::Respond(200, R"({"data":null})"), {}, nullptr},
        FetchCase{"EmptyData", Answer::Respond(200, MailReply({})), {}, nullptr},
        FetchCase{"DataAsObject", Answer::Respond(200, R"({"data":)" + kGood + "}"), {}, "bad member: data"},
        FetchCase{"MailAsNumber", Answer::Respond(200, MailReply({"7", kGood})), {"2"}, "bad member: data[0]"},
        FetchCase{"MailIdAsText", Answer::Respond(200, MailReply({R"({"mail_id":"3"})", kGood})), {"2"},
                  "bad member: data[0].mail_id"},
        FetchCase{"MailIdMissing", Answer::Respond(200, MailReply({R"({"title":"t"})", kGood})), {"2"},
                  "bad member: data[0].mail_id"},
        FetchCase{"MailIdZero", Answer::Respond(200, MailReply({MailJson(0), kGood})), {"2"},
                  "bad member: data[0].mail_id"},
        FetchCase{"MailIdNegative", Answer::Respond(200, MailReply({MailJson(-4), kGood})), {"2"},
                  "bad member: data[0].mail_id"},
        FetchCase{"MailIdBeyond32Bits", Answer::Respond(200, MailReply({R"({"mail_id":2147483648})", kGood})), {"2"},
                  "bad member: data[0].mail_id"},
        FetchCase{"MailIdWithFraction", Answer::Respond(200, MailReply({R"({"mail_id":3.5})", kGood})), {"2"},
                  "bad member: data[0].mail_id"},
        FetchCase{"TitleAsNumber", Answer::Respond(200, MailReply({R"({"mail_id":3,"title":5})", kGood})), {"2"},
                  "bad member: data[0].title"},
        FetchCase{"NullAndMissingTexts", Answer::Respond(200, MailReply({R"({"mail_id":3,"title":null})", kGood})),
                  {"3", "2"}, nullptr},
        FetchCase{"DeepRewardDetail", Answer::Respond(200, MailReply({MailJson(3, Nested(20000)), kGood})), {"2"},
                  "bad member: data[0].reward_detail"},
        FetchCase{"RewardValuesOutOfRangeAreStored",
                  Answer::Respond(200, MailReply({MailJson(3, R"([{"type":"gem","value":-50}])"),
                                                  MailJson(4, R"([{"type":"gem","value":99999999999}])"),
                                                  MailJson(5, R"([{"type":"dragon","value":1}])")})),
                  {"3", "4", "5"}, nullptr},
        FetchCase{"HugeList", Answer::Respond(200, HugeList()), HugeIds(), nullptr}),
    ::testing::PrintToStringParamName());

class MailReplyDataTest : public ZuvTest::MailClientFixture {};

TEST_F(MailReplyDataTest, AValueOfTheReplyIsOnlyData) {
    // Quotes, a statement, a path and a command in every text: stored as they are, and nothing else changes.
    const std::string hostile = R"('); DROP TABLE user_server_mail; --)";
    const std::string path = "../../../../tmp/zuv-mail-escape";
    const nlohmann::json mail = {{"mail_id", 9},
                                 {"title", hostile},
                                 {"message", "$(touch " + path + ")"},
                                 {"mail_type", "`rm -rf /`"},
                                 {"display_icon", path},
                                 {"sender_info", "%s%n"},
                                 {"reward_detail",
                                  nlohmann::json::array({nlohmann::json{{"type", "gem"}, {"value", 1}, {"icon", path}}})}};
    // Carries no error_code, which the client accepts as success.
    Script(Answer::Respond(200, nlohmann::json{{"data", nlohmann::json::array({mail})}}.dump()));
    Fetch();
    EXPECT_EQ(Rows("SELECT title, message, mail_type, display_icon, sender_info FROM user_server_mail"),
              (std::vector<std::vector<std::string>>{
                  {hostile, "$(touch " + path + ")", "`rm -rf /`", path, "%s%n"}}));
    // From a working directory at most four levels deep, the relative path resolves to this fixed
    // place; the next line tries it from the test's own folder.
    EXPECT_FALSE(std::filesystem::exists("/tmp/zuv-mail-escape"));
    EXPECT_FALSE(std::filesystem::exists(folder / path));
    // The new client reads its rows during the following frame, so its list can be checked only
    // after that.
    Reopen();
    Frame();
    ASSERT_EQ(client->MailInfoList().size(), 1u);
    EXPECT_EQ(client->MailInfoList()[0]->Title, hostile);
}

// Random damage to good replies, fed to the decoder, then read back from the file by a new start:
// nothing crashes under the sanitizers, and memory and file agree after every reply.
TEST_F(MailReplyDataTest, MutatedRepliesNeverBreakTheStore) {
    // The seeds differ in error code, in the shape of reward_detail (list, object, null) and in
    // texts with an accent, a NUL or null, so that edits start from different branches of the
    // decoder.
    const std::vector<std::string> seeds{
        MailReply({MailJson(1), MailJson(2, R"([{"type":"buff_1","value":3600,"icon":"b"},{"type":"gem","value":5}])")}),
        MailReply({MailJson(3, R"({"nested":[[1,{"a":null}],"x"]})"), MailJson(4, "null")}, "-1"),
        R"({"error_code":0,"data":[{"mail_id":5,"title":"\u00e9\u0000","message":null,"reward_detail":[{"type":"tool","value":101}]}]})",
    };
    // Besides structure, these aim at limits: 1e999 overflows a double, -9223372036854775809 is
    // one below the smallest 64-bit integer, and the byte 0xff never occurs in UTF-8.
    const std::vector<std::string> tokens{"[", "]", "{", "}", ",", ":", "\"", "null", "-1", "0", "1e999", "4294967296",
                                          "-9223372036854775809", "\"mail_id\"", "\"reward_detail\"", "\\u0000",
                                          "\xff", "\"data\":", "true", "[[[[[[[[", "]]]]]]]]"};
    // The fixed seed makes a failing round repeat. The plain remainder in pick keeps that true
    // across standard libraries, whose distributions may differ.
    std::mt19937 random(44);
    const auto pick = [&random](std::size_t size) { return size == 0 ? 0 : random() % size; };
    ZuvTest::StderrCapture quiet;
    for (int round = 0; round < 3000; ++round) {
        std::string reply = seeds[pick(seeds.size())];
        const int edits = 1 + static_cast<int>(pick(4));
        // One to four edits, fewer once a cut has emptied the reply, since there is then no
        // character left to index. The empty reply is still decoded.
        for (int edit = 0; edit < edits && !reply.empty(); ++edit) {
            const std::size_t at = pick(reply.size());
            switch (pick(5)) {
            case 0: reply[at] = static_cast<char>(random()); break;
            // Here and in substr below, a length that runs past the end is clipped, so only the
            // start has to lie inside the text.
            case 1: reply.erase(at, 1 + pick(8)); break;
            case 2: reply.insert(at, tokens[pick(tokens.size())]); break;
            case 3: reply.insert(at, reply.substr(at, 1 + pick(16))); break;
            default: reply.resize(at); break;
            }
        }
        // The store is not reset between rounds, so later replies also meet mails that are already
        // stored.
        client->DecodeGetMailDataStr(reply);
        // New rows join an open transaction, so one left behind here would keep the rows of later
        // rounds out of the file.
        ASSERT_FALSE(connection->IsInTransaction()) << reply;
        const auto& rows = client->UserServerMailDictionary();
        const auto& mails = client->MailInfoList();
        ASSERT_EQ(rows.size(), mails.size()) << reply;
        for (const auto& mail : mails) {
            ASSERT_TRUE(rows.contains(mail->MailId)) << reply;
            EXPECT_GE(mail->ServerMailId, 1) << reply;
        }
    }
    const std::size_t stored = client->MailInfoList().size();
    // Without this, a run in which no reply was ever stored would pass by comparing zero with
    // zero.
    EXPECT_GT(stored, 0u);
    EXPECT_EQ(Rows().size(), stored);
    Reopen();
    Frame();
    EXPECT_EQ(client->MailInfoList().size(), stored);
}

}  // namespace
