/*
 * Follows server mails from the start-up's fetch through storage, a restart and the mailbox panel
 * to the paid reward. Each stage is checked from several sides: the requests the backend received,
 * the mail client's list, the screen and the save file. The answers travel over real sockets, so
 * the helpers run frames until a condition holds instead of counting on a fixed number. The later
 * tests make the backend refuse a removal or send too large a reply, and expect the stored mails
 * to stay.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/business/UserData.h"
#include "menus/EarnPanelView.h"
#include "core/views/LoadingTextView.h"
#include "menus/OptionPanelView.h"
#include "online/MailService.h"
#include "online/ServerMailPanelView.h"
#include "platform/Device.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/TestBackend.h"

namespace {

// The row carries the mail's id in its name, so the path finds mail 101 wherever it stands in the
// list.
constexpr const char* kGemMail = "Canvas/ServerMailPanelView/Content/ScrollView/ElementGrid/Mail101/Content/RewardButton";
constexpr const char* kOpenMenu = "tap Canvas/HUDView/MainMenuTopContainer/OptionButton\nwait 1\n";
constexpr const char* kMailButton = "tap Canvas/OptionPanelView/Content/ScrollView/MainGrid/MenuButtons/ServeMailButton\n";
// Has no WHERE clause, so every tutorial row is finished, whichever ones the save file holds.
constexpr const char* kFinishTutorials = "UPDATE user_tutorial SET action_type = 'Finished';";

// The whole road against the test backend on 127.0.0.1: the real start-up fetches the canned two
// mails, the mailbox collects them through the backend's removal.
class ServerMailJourneyTest : public ZuvTest::KitchenFixture {
protected:
    ServerMailJourneyTest() {
        // The backend answers from the temporary directory, so the canned replies have to be
        // copied there first. copy_file throws if a source is missing or the target already
        // exists.
        for (const char* name : {"mail_get.json", "mail_remove.json"})
            std::filesystem::copy_file(std::filesystem::path(ZUV_SOURCE_DIR) / "tests/support/replies" / name,
                                       replies.Path() / name);
        UseSettings([this](nlohmann::json& settings) {
            settings["backend"]["mailGetUrl"] = backend.MailGetUrl();
            settings["backend"]["mailRemoveUrl"] = backend.MailRemoveUrl();
        });
    }

    static Tavlek::MailService::MailService& Client() { return Tavlek::MailService::MailService::Instance(); }
    // Frames, with a little real time for the sockets, until `done` holds.
    bool WaitFor(const std::function<bool()>& done) {
        // The limit is measured in real time, not on the game's clock, because the sockets need
        // real time. It turns a lost answer into a failed check after 20 seconds instead of an
        // endless loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        // Tells the two ways out of the loop apart: true when the condition holds, false when the
        // time ran out.
        return done();
    }
    std::vector<ZuvTest::TestBackend::Received> MailRequests(const std::string& endpoint) {
        std::vector<ZuvTest::TestBackend::Received> found;
        // Keeps the order of the backend's record, so index 1 is the second request to this
        // endpoint, whatever else was asked in between.
        for (const auto& request : backend.Requests())
            if (request.path == "/mail/" + endpoint + "/1_0_0/") found.push_back(request);
        return found;
    }
    static std::string Envelope(int mailId) {
        // The inner object is sent as a string within the outer one, which is why its quotes are
        // escaped. Bodies are compared as plain text, so the order of the keys and the spacing
        // matter too.
        return R"({"data":"{\"game_code\":\"zuv\",\"user_id\":\")" + Engine::Device::UniqueIdentifier() +
               R"(\",\"mail_id\":)" + std::to_string(mailId) + R"(,\"platform\":\"android\"}"})";
    }
    // From the main screen's option button, as a player reaches it; `fromMenu` when the options menu is open.
    void OpenMailbox(bool fromMenu = false) {
        // A failed assertion here ends just this helper, as in any void function under gtest; the
        // calling test goes on.
        ASSERT_EQ(Run(std::string(fromMenu ? "" : kOpenMenu) + kMailButton), "");
        ASSERT_TRUE(Views()->ServerMailPanelView->IsShowing());
        // The mailbox makes a fetch of its own on opening, and the loading text stays up until
        // that is over.
        ASSERT_TRUE(WaitFor([] { return !Views()->LoadingTextView->IsShowing(); }));
        // The rows are laid out at the end of the frame.
        Frames(2);
    }
    // The button, then the frames until the backend's answer has been handled.
    void CollectGemMail() {
        // An earlier fetch has left the same line in the log, and the wait below would end at once
        // on it.
        log.Clear();
        ASSERT_EQ(Run(std::string("tap ") + kGemMail), "");
        ASSERT_TRUE(WaitFor([this] { return log.Has(Engine::LogType::Log, "Request Finished"); }));
        ASSERT_EQ(Run("wait 0.3"), "");
    }
    std::vector<std::vector<std::string>> StoredMails() {
        // Reads the save file rather than the running game's state, so changes that are not yet
        // committed do not appear. The ORDER BY makes the result comparable with a fixed list.
        return ZUV::Testing::ReadBack(UserFile(), "SELECT server_mail_id FROM user_server_mail ORDER BY mail_id");
    }
    int StoredGems() { return std::stoi(Stored("SELECT user_gem FROM user_data")); }

    // The backend below takes its path from this directory, so this has to be built first and
    // destroyed last.
    ZUV::Testing::TempDir replies;
    ZuvTest::TestBackend backend{replies.Path()};
};

TEST_F(ServerMailJourneyTest, TwoMailsArriveOnceSurviveARestartAndTheGemMailPaysFifty) {
    ASSERT_TRUE(WaitFor([] { return Client().MailInfoList().size() == 2; }));
    EXPECT_TRUE(service->UserData()->HasServerMail());
    // Exactly one request is expected from the start-up; the count also guards the index on the
    // next line.
    ASSERT_EQ(MailRequests("get").size(), 1u);
    // With no mail received yet, the request carries mail id 0.
    EXPECT_EQ(MailRequests("get")[0].body, Envelope(0));

    // The restart also finishes the tutorial, which keeps the option button from the player.
    ReopenWith(kFinishTutorials);
    EXPECT_EQ(StoredMails(), (std::vector<std::vector<std::string>>{{"101"}, {"102"}}));
    ASSERT_TRUE(WaitFor([this] { return MailRequests("get").size() == 2; }));
    // After the restart the first request carries 0 again although two mails are stored, so the
    // backend delivers both once more. The storage must not double them.
    EXPECT_EQ(MailRequests("get")[1].body, Envelope(0));
    ASSERT_TRUE(WaitFor([] { return Client().MailInfoList().size() == 2; }));

    // Delivered again to the mailbox's fetch, half a minute on: still stored once.
    ASSERT_EQ(Run("wait 31"), "");
    OpenMailbox();
    ASSERT_EQ(MailRequests("get").size(), 3u);
    // The mailbox's own fetch carries 102, the higher of the two ids already held.
    EXPECT_EQ(MailRequests("get")[2].body, Envelope(102));
    EXPECT_EQ(Views()->ServerMailPanelView->MailCountText->text(), "2 / 30");
    EXPECT_EQ(StoredMails(), (std::vector<std::vector<std::string>>{{"101"}, {"102"}}));
    ASSERT_EQ(Run("back\nwait 0.5\n"), "");
    EXPECT_FALSE(Views()->ServerMailPanelView->IsShowing());
    EXPECT_TRUE(Views()->OptionPanelView->IsShowing()) << "the mailbox lay over the options menu";

    const int gems = service->UserData()->UserGem();
    // Noted separately from the balance in memory, because the file may lag behind it until a
    // commit. Each is then compared with its own starting value.
    const int storedGems = StoredGems();
    // The options menu is still open beneath the closed mailbox, so the tap on the option button
    // is left out.
    OpenMailbox(true);
    CollectGemMail();
    ASSERT_EQ(MailRequests("remove").size(), 1u);
    EXPECT_EQ(MailRequests("remove")[0].body, Envelope(101));
    EXPECT_EQ(service->UserData()->UserGem(), gems + 50);
    auto& popup = *Views()->EarnPanelView;
    ASSERT_TRUE(popup.IsShowing());
    EXPECT_EQ(popup.RewardAmountTextList[0]->text(), "50");
    EXPECT_EQ(Views()->ServerMailPanelView->MailCountText->text(), "1 / 30");
    // Committed: a second connection sees the gems and no gem mail.
    EXPECT_EQ(StoredMails(), (std::vector<std::vector<std::string>>{{"102"}}));
    EXPECT_EQ(StoredGems(), storedGems + 50);
    // The mailbox has been opened twice by now, and the mark for its first opening still reads 1.
    EXPECT_EQ(Stored("SELECT opened FROM user_first_open WHERE stats_type = 'firstopen_option_mailbox'"), "1");
}

TEST_F(ServerMailJourneyTest, ARefusedOrUnreadableRemovalKeepsTheRowAndGrantsNothing) {
    ReopenWith(kFinishTutorials);
    ASSERT_TRUE(WaitFor([] { return Client().MailInfoList().size() == 2; }));
    OpenMailbox();
    const int gems = service->UserData()->UserGem();
    // One refusal is readable JSON with an error code under status 200, the other is no JSON at
    // all under status 500. Both run against the same open mailbox, so the second tap also proves
    // that the row survived the first.
    for (const auto& [reply, status] : {std::pair{R"({"error_code":5})", 200}, std::pair{"<html>busy</html>", 500}}) {
        backend.SetReply("mail_remove.json", reply, status);
        CollectGemMail();
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, "mail info is null maybe server problem")) << reply;
        EXPECT_EQ(service->UserData()->UserGem(), gems) << reply;
        EXPECT_FALSE(Views()->EarnPanelView->IsShowing()) << reply;
        EXPECT_EQ(Views()->ServerMailPanelView->MailCountText->text(), "2 / 30") << reply;
        EXPECT_EQ(Client().MailInfoList().size(), 2u) << reply;
    }
    // Writes out whatever is still pending, so that a removal made only in memory would show in
    // the file read next.
    service->CommitUnitOfWork();
    service->CommitDatabase();
    EXPECT_EQ(StoredMails(), (std::vector<std::vector<std::string>>{{"101"}, {"102"}}));
}

TEST_F(ServerMailJourneyTest, AReplyBeyondTheSizeCapIsAnErrorThatKeepsTheStoredMails) {
    ASSERT_TRUE(WaitFor([] { return Client().MailInfoList().size() == 2; }));
    // Apart from its size the reply is valid, with error code 0 and an empty list. The padding is
    // 2 << 20 = 2097152 spaces, so only the size can turn it into an error.
    backend.SetReply("mail_get.json", R"({"error_code":0,"data":[)" + std::string(2 << 20, ' ') + "]}");
    log.Clear();
    bool answered = false;
    // The callback is expected even though the request fails, and it then receives the two mails
    // already held rather than an empty list.
    Client().GetMailList([&](const auto& mails) { answered = mails.size() == 2; }, true);
    ASSERT_TRUE(WaitFor([&] { return answered; }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Request Finished with Error!"));
    EXPECT_EQ(StoredMails().size(), 2u);
}

}  // namespace
