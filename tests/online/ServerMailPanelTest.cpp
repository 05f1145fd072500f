/*
 * Checks the mailbox panel row by row, with the mail backend replaced by a scripted transport.
 * Mails are put straight into the client's decoder and refunds into the service; opening the panel
 * then builds the rows from both. Collecting taps a row's button and runs frames until the
 * scripted removal has been handled, after which balances, popup, rows and save file are compared.
 * The scripts have to be in place before a request goes out, so the fixture sets a first one in
 * its constructor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/business/UserBuff.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserData.h"
#include "data/business/UserTool.h"
#include "core/views/Converters.h"
#include "menus/EarnPanelView.h"
#include "core/views/LoadingTextView.h"
#include "online/MailService.h"
#include "online/ServerMailElementView.h"
#include "online/ServerMailPanelView.h"
#include "platform/http/FakeHttpTransport.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/online/MailClientFixture.h"
#include "tests/platform/HttpTestSupport.h"

namespace {

using Answer = Engine::FakeHttpTransport::Answer;
using ZuvTest::MailJson;
using ZuvTest::MailReply;

constexpr const char* kGrid = "Canvas/ServerMailPanelView/Content/ScrollView/ElementGrid/";

// The mailbox on the real start-up, its mail endpoints on a simulated wire.
class ServerMailPanelTest : public ZuvTest::KitchenFixture {
protected:
    explicit ServerMailPanelTest(bool withAddress = true) {
        // The default fetch brings an empty list, so the mails a test sees are just the ones it
        // delivers itself.
        Script(Answer::Respond(200, MailReply({})));
        HttpTest::TimeOutsOnTheVirtualClock();
        if (withAddress)
            UseSettings([](nlohmann::json& settings) {
                // Requests made from these settings have to fall under kMailGetUrl and
                // kMailRemoveUrl, the addresses for which Script holds answers.
                settings["backend"]["mailGetUrl"] = "https://mail.test/get";
                settings["backend"]["mailRemoveUrl"] = "https://mail.test/remove";
                settings["backend"]["mailIsDev"] = true;
            });
    }
    ~ServerMailPanelTest() override {
        // The transport and the time-out clock are static settings and would otherwise stay in
        // force for later tests.
        Engine::HttpClient::SetTransport(nullptr);
        Engine::HttpClient::SetTimeoutClock({});
    }
    void Script(const Answer& get, const Answer& remove = Answer::Respond(200, R"({"error_code":0})")) {
        // Each call builds a new transport, so earlier answers and recorded requests are gone, and
        // both endpoints have to be scripted again.
        fake = std::make_shared<Engine::FakeHttpTransport>();
        fake->Script(ZuvTest::kMailGetUrl, get);
        fake->Script(ZuvTest::kMailRemoveUrl, remove);
        Engine::HttpClient::SetTransport(fake);
    }
    static Tavlek::MailService::MailService& Client() { return Tavlek::MailService::MailService::Instance(); }
    static ZUV::Views::ServerMailPanelView& Panel() { return *Views()->ServerMailPanelView; }
    static ZUV::Views::EarnPanelView& Popup() { return *Views()->EarnPanelView; }
    // Mails as a fetch would have brought them.
    static void Deliver(const std::vector<std::string>& mails) { Client().DecodeGetMailDataStr(MailReply(mails)); }
    // Opened as the options menu opens it, up to its rows.
    void Open() {
        Panel().Show(true);
        Panel().Init();
        // Gives the panel's own fetch time to be answered and the rows time to be built; the
        // loading text has to be gone by then.
        ASSERT_EQ(Run("wait 0.5"), "");
        ASSERT_FALSE(Views()->LoadingTextView->IsShowing());
    }
    // The row's button, then the frames until the mail left the client.
    void Collect(const std::string& row) {
        const std::size_t before = Client().MailInfoList().size();
        ASSERT_EQ(Run("tap " + std::string(kGrid) + row + "/Content/RewardButton"), "");
        // Ends when the number of mails changes, when the refusal is logged, or after 50 frames,
        // so it cannot hang. A warning left from an earlier removal would end it at once, which is
        // why a test that collects again after a refusal clears the log first.
        for (int i = 0; i < 50 && Client().MailInfoList().size() == before && !log.Has(Engine::LogType::Warning, "mail info is null"); ++i)
            Frame();
        ASSERT_EQ(Run("wait 0.3"), "");
    }
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        // Follows the order of the panel's list, so comparing the names also checks how the rows
        // are sorted.
        for (const auto& row : Panel().List()) names.push_back(row->gameObject()->name());
        return names;
    }
    std::string CountText() { return Panel().MailCountText->text(); }
    ZUV::Business::UserData& Data() { return *service->UserData(); }

    std::shared_ptr<Engine::FakeHttpTransport> fake;
};

TEST_F(ServerMailPanelTest, RefundsComeFirstAndTheCountIsShownNotEnforced) {
    service->AddToUserRefund("Tool", 102);
    service->AddToUserRefund("Customization", 101);
    Deliver({MailJson(11), MailJson(12), MailJson(13)});
    Open();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"RefundTool102", "RefundCustomization101", "Mail11", "Mail12", "Mail13"}));
    // Two refunds and three mails make 5: refunds count like mails.
    EXPECT_EQ(CountText(), "5 / 30");
    EXPECT_FALSE(Panel().NoMailText->gameObject()->activeSelf());
    EXPECT_TRUE(Data().HasServerMail());
    const auto& refund = *Panel().List()[0];
    EXPECT_EQ(refund.MailTitleText->text(), service->GetUIText("RefundTitleText"));
    // Tool 102 is refunded at 400; the same amount has to reach the coins and the popup below.
    EXPECT_EQ(refund.MailCurrencyAmountText->text(), "400");
    const auto& mail = *Panel().List()[2];
    EXPECT_EQ(mail.MailTitleText->text(), "Title 11");
    EXPECT_EQ(mail.MailCurrencyAmountText->text(), "50");
    EXPECT_TRUE(mail.MailCurrencyIcon->gameObject()->activeSelf());
    EXPECT_FALSE(mail.MailRewardIcon->gameObject()->activeSelf());

    // The tool's price comes back in its currency, with the popup.
    const int coins = Data().UserCoin();
    Collect("RefundTool102");
    EXPECT_EQ(Data().UserCoin(), coins + 400);
    ASSERT_TRUE(Popup().IsShowing());
    EXPECT_EQ(Popup().RewardAmountTextList[0]->text(), "400");
    Popup().OnConfirmButtonClick();
    // One of the five rows is gone, and the other refund moves up to the front.
    EXPECT_EQ(CountText(), "4 / 30");
    EXPECT_EQ(RowNames().front(), "RefundCustomization101");
    // The panel is closed and opened again so that its rows are built anew with the mails
    // delivered next.
    Panel().Close();

    std::vector<std::string> many;
    // Ids 100 to 126 are 27 mails. With the remaining refund and the three earlier mails that
    // makes 1 + 3 + 27 = 31, one more than the 30 shown as the limit.
    for (int id = 100; id < 127; ++id) many.push_back(MailJson(id));
    Deliver(many);
    Open();
    EXPECT_EQ(CountText(), "31 / 30");
    EXPECT_EQ(Panel().List().size(), 31u);
}

TEST_F(ServerMailPanelTest, AnEmptyMailboxSaysSoAndClearsTheFlag) {
    // Set beforehand, so that opening the empty mailbox has to clear it and the check cannot pass
    // on a flag that was never set.
    Data().SetHasServerMail(true);
    Open();
    EXPECT_EQ(CountText(), "0 / 30");
    EXPECT_TRUE(Panel().NoMailText->gameObject()->activeSelf());
    EXPECT_EQ(Panel().NoMailText->text(), service->GetUIText("NoMailText"));
    EXPECT_FALSE(Data().HasServerMail());
}

// The defaulted comparison covers every member, so a reward that lands in the wrong balance fails
// the check as surely as a missing one.
struct Snapshot {
    int coin, gem, cash, magicPowder;
    bool tool102, customization101;
    bool operator==(const Snapshot&) const = default;
};

struct GrantCase {
    const char* name;
    std::string rewards;
    std::function<void(Snapshot&)> grant;  // what changes; nothing for a mail that grants nothing
    const char* popupAmount;               // the popup's first amount; "" for a single item; none: no popup
    int buff2 = 0;                         // seconds added to buff 2
};

// Every kind of reward through the row's button, on one start: each mail is removed and grants
// what its first entry names, or nothing.
TEST_F(ServerMailPanelTest, EachKindGrantsItsFirstEntryOnlyAndNothingElse) {
    // The later cases must be removed without granting anything. 4294967346 is 2^32 + 50, so a
    // value cut to 32 bits would pass for a valid 50. "OnlyTheFirstOfTwo" must pay 5 gems and
    // leave the 900 coins alone. A null grant leaves the expected snapshot as it was.
    const std::vector<GrantCase> cases{
        {"Gem", R"([{"type":"gem","value":50,"icon":""}])", [](Snapshot& s) { s.gem += 50; }, "50"},
        {"Coin", R"([{"type":"coin","value":70}])", [](Snapshot& s) { s.coin += 70; }, "70"},
        {"Cash", R"([{"type":"cash","value":3}])", [](Snapshot& s) { s.cash += 3; }, "3"},
        {"MagicPowder", R"([{"type":"magic_powder","value":4}])", [](Snapshot& s) { s.magicPowder += 4; }, "4"},
        {"OnlyTheFirstOfTwo", R"([{"type":"gem","value":5},{"type":"coin","value":900}])",
         [](Snapshot& s) { s.gem += 5; }, "5"},
        {"Buff2", R"([{"type":"buff_2","value":3600}])", nullptr, "", 3600},
        {"ToolWithoutPopup", R"([{"type":"tool","value":102}])", [](Snapshot& s) { s.tool102 = true; }, nullptr},
        {"Customization", R"([{"type":"customization","value":101}])",
         [](Snapshot& s) { s.customization101 = true; }, ""},
        {"MissingTool", R"([{"type":"tool","value":999}])", nullptr, nullptr},
        {"MissingCustomization", R"([{"type":"customization","value":999}])", nullptr, nullptr},
        {"UnknownKind", R"([{"type":"deco","value":5}])", nullptr, nullptr},
        {"NegativeValue", R"([{"type":"gem","value":-50}])", nullptr, nullptr},
        {"NegativeBuff", R"([{"type":"buff_2","value":-3600}])", nullptr, nullptr},
        {"ValueBeyond32Bits", R"([{"type":"gem","value":4294967346}])", nullptr, nullptr},
        {"ValueAsText", R"([{"type":"gem","value":"50"}])", nullptr, nullptr},
        {"NoReward", "[]", nullptr, nullptr},
    };
    const auto snapshot = [this] {
        return Snapshot{Data().UserCoin(), Data().UserGem(), Data().UserCash(), Data().UserMagicPowder(),
                        service->GetUserTool(102)->IsUnlocked(), service->GetUserCustomization(101)->IsUnlocked()};
    };
    // Counted up before each use, so the first mail is 501 and no case reuses the id of one
    // collected before.
    int id = 500;
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        Deliver({MailJson(++id, c.rewards)});
        Open();
        // Taken after opening and before the tap, then changed by the case's grant. Each case is
        // therefore measured from where the previous one ended, not from a fixed balance.
        Snapshot expected = snapshot();
        if (c.grant) c.grant(expected);
        const int buff = service->GetUserBuff(2)->RemainTime();
        Collect("Mail" + std::to_string(id));
        EXPECT_EQ(snapshot(), expected);
        // The buff counts down while the removal is answered.
        EXPECT_NEAR(service->GetUserBuff(2)->RemainTime() - buff, c.buff2, 2);
        // The mail has to leave the client even when its reward was unusable; otherwise the row
        // would come back at each opening.
        EXPECT_EQ(Client().UserServerMailDictionary().count(id), 0u);
        EXPECT_TRUE(RowNames().empty());
        // A null amount means that no popup may appear. An empty text means that the popup appears
        // but has no amount to compare, hence the second condition below.
        EXPECT_EQ(Popup().IsShowing(), c.popupAmount != nullptr);
        if (c.popupAmount && *c.popupAmount) {
            EXPECT_EQ(Popup().RewardAmountTextList[0]->text(), c.popupAmount);
        }
        // A popup left open would make the next case's check for its absence meaningless.
        if (Popup().IsShowing()) Popup().OnConfirmButtonClick();
        Panel().Close();
    }
    // A buff row shows its duration, a tool row the tool's own icon.
    Deliver({MailJson(601, R"([{"type":"buff_2","value":3600}])"), MailJson(602, R"([{"type":"tool","value":103}])")});
    Open();
    // The expected text comes from the converter itself, so the check is that the row shows 3600
    // as a duration and not as a bare number.
    EXPECT_EQ(Panel().List()[0]->MailCurrencyAmountText->text(), Converters::UnitTimerText(3600, true, 2));
    EXPECT_TRUE(Panel().List()[1]->MailRewardIcon->gameObject()->activeSelf());
    EXPECT_FALSE(Panel().List()[1]->MailCurrencyIcon->gameObject()->activeSelf());
}

// The backend forgets a mail once it confirms the removal: from that frame on, a killed game
// must find the grant and the row's removal in the file, together.
TEST_F(ServerMailPanelTest, ACollectedMailsGrantAndRemovalReachTheFileTogetherAtTheConfirmation) {
    Deliver({MailJson(31, R"([{"type":"gem","value":50}])")});
    // Puts mail 31 into the file first, so that the count of 0 at the end shows a removal and not
    // a row that was never written.
    Commit();
    Open();
    const int gems = Data().UserGem();
    // Taps directly instead of calling Collect, which runs another 0.3 seconds afterwards; a
    // commit that came late could then go unnoticed.
    ASSERT_EQ(Run("tap " + std::string(kGrid) + "Mail31/Content/RewardButton"), "");
    // Stops at the first frame in which the mail has left the client, and the file is read with no
    // frame in between.
    for (int i = 0; i < 50 && !Client().MailInfoList().empty(); ++i) Frame();
    ASSERT_TRUE(Client().MailInfoList().empty());
    EXPECT_EQ(Stored("SELECT user_gem FROM user_data"), std::to_string(gems + 50));
    EXPECT_EQ(Stored("SELECT count(*) FROM user_server_mail WHERE server_mail_id = 31"), "0");
}

TEST_F(ServerMailPanelTest, ARefusedOrUnreadableRemovalKeepsTheRowAndGrantsNothing) {
    Deliver({MailJson(21)});
    // Three ways to fail: a readable refusal, a body that is no JSON despite status 200, and a
    // connection that never came about. All three have to end alike.
    for (const Answer& refusal : {Answer::Respond(200, R"({"error_code":5})"), Answer::Respond(200, "<html>busy</html>"),
                                  Answer::Fail("Connection refused")}) {
        Script(Answer::Respond(200, MailReply({})), refusal);
        Open();
        // The same warning is expected in each round, so the previous one must not satisfy the
        // wait in Collect or the check after it.
        log.Clear();
        const int gems = Data().UserGem();
        Collect("Mail21");
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, "mail info is null maybe server problem"));
        EXPECT_EQ(Data().UserGem(), gems);
        EXPECT_FALSE(Popup().IsShowing());
        EXPECT_EQ(RowNames(), std::vector<std::string>{"Mail21"});
        // The loading text has to go away after a failure too, not only after a confirmed removal.
        EXPECT_FALSE(Views()->LoadingTextView->IsShowing());
        Panel().Close();
    }
}

// Runs the same fixture without writing mail addresses to the settings, while the scripted
// transport stays in place to record any request.
class ServerMailWithoutAddressTest : public ServerMailPanelTest {
protected:
    ServerMailWithoutAddressTest() : ServerMailPanelTest(false) {}
};

TEST_F(ServerMailWithoutAddressTest, NothingIsSentAndTheMailboxListsTheRefunds) {
    service->AddToUserRefund("Tool", 102);
    Open();
    EXPECT_EQ(RowNames(), std::vector<std::string>{"RefundTool102"});
    // The transport was installed in the constructor and not replaced since, so the count covers
    // the time before the mailbox was opened as well.
    EXPECT_EQ(fake->Requests().size(), 0u);
    EXPECT_FALSE(log.Has(Engine::LogType::Error, "Request Finished"));
}

}  // namespace
