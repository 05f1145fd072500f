/*
 * Plays whole purchases against a started game: scripts tap the main screen's buttons, and the
 * outcome is read back from the database, the panels and the alert text. StoreJourneyTest covers
 * gem-priced and real-money offers on a game reopened past the tutorial, and swaps the registered
 * IInAppStore where a refusal is wanted. EventPackJourneyTest starts the game by hand, because its
 * offer depends on replies from a local TestBackend whose address must be set before the launch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/dialogs/AlertPanelView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "core/services/SC.h"
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "data/business/UserStarterPack.h"
#include "platform/http/HttpClient.h"
#include "platform/services/InAppStore.h"
#include "platform/ui/Text.h"
#include "shop/EventPackPanelView.h"
#include "shop/StarterPackPanelView.h"
#include "shop/StoreProductPanelView.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/DebugBuild.h"
#include "tests/support/TestBackend.h"

namespace {

const std::string kHud = "Canvas/HUDView/KitchenMenuContainer/KitchenMenuTopContainer/";
const std::string kStarterBuy = "Canvas/StarterPackPanelView/Content/BuyButton";
// The closing semicolon matters: the event fixture appends a second UPDATE straight after this
// text.
const std::string kFinishTutorial = "UPDATE user_tutorial SET action_type = 'Finished';";

// A player past the tutorial buys from the main screen's buttons, by taps alone.
class StoreJourneyTest : public ZuvTest::KitchenFixture {
protected:
    // The first start is committed before the reopening, so the tutorial update works on rows that
    // are already stored.
    void SetUp() override {
        KitchenFixture::SetUp();
        Commit();
        ReopenWith(kFinishTutorial);
    }
    // Reads the database rather than the running game, so a gem change shows here only once it has
    // been committed.
    std::string Gems() { return Stored("SELECT user_gem FROM user_data"); }
    // Gives the pack's state and its purchase count in one string: "Active:0" while the offer is
    // unsold, "Cooldown:1" after one grant. The two tables share no key here; the join stays at
    // one row because product 5 is fixed in the condition.
    std::string StarterPack() {
        return Stored("SELECT s.action_type || ':' || p.purchase_count FROM user_starter_pack s, user_store_product p "
                      "WHERE p.store_product_id = 5");
    }
};

TEST_F(StoreJourneyTest, TheStoreButtonOpensTheStoreWhereAGemProductIsBought) {
    ZUV_SKIP_WITHOUT_CHEATS();
    // The player starts with 30 gems, so 20 more make exactly the price of 50 and the stored
    // balance must end at 0.
    service->EarnGem(20);
    const int coins = service->UserData()->UserCoin();
    // Run gives back an empty string when every step of the script worked. A failed tap stops the
    // test here, before the queries below compare rows that no purchase has touched.
    ASSERT_EQ(Run("tap " + kHud + "StoreProductButton\nwait 1.5\n"
                  "tap Canvas/StoreProductPanelView/Content/ScrollView/List/ElementGrid/StoreProduct3/Face/BuyButton\n"
                  "pause\n"),
              "");
    EXPECT_EQ(Stored("SELECT user_gem || ':' || user_coin FROM user_data"), "0:" + std::to_string(coins + 5000));
    EXPECT_EQ(Stored("SELECT purchase_count FROM user_store_product WHERE store_product_id = 3"), "1");
}

TEST_F(StoreJourneyTest, AGemOfferBoughtFromTheShortOfGemsNoticeGoesThroughThePlatformStore) {
    ZUV_SKIP_WITHOUT_CHEATS();
    const int gems = std::stoi(Gems());
    // Asking for 10 more than the stored balance leaves the player short whatever the start amount
    // is. The callback is empty because the test is about the notice, not about the spending that
    // would follow.
    Views()->CheckCanSpendCurrency("Gem", gems + 10, [] {});
    ASSERT_TRUE(Views()->NotEnoughGemPanelView->IsShowing());
    ASSERT_EQ(Run("tap Canvas/NotEnoughGemPanelView/Content/ElementGrid/NotEnoughGemElementView/BuyButton\nframes 3\n"), "");
    EXPECT_EQ(Gems(), std::to_string(gems + 60)) << "the small gem product, paid in real money";
    EXPECT_EQ(Stored("SELECT purchase_count FROM user_store_product WHERE store_product_id = 1"), "1");
    EXPECT_FALSE(Views()->NotEnoughGemPanelView->IsShowing());
}

TEST_F(StoreJourneyTest, TheStarterPackIsGrantedOnceThroughThePlatformStore) {
    ZUV_SKIP_WITHOUT_CHEATS();
    const std::string gems = Gems();
    // The 15 frames give the panel time to open before its buy button is tapped; the 3 after it
    // let the delivery be handled.
    ASSERT_EQ(Run("tap " + kHud + "StarterPackButton\nframes 15\ntap " + kStarterBuy + "\nframes 3\n"), "");
    EXPECT_FALSE(Views()->StarterPackPanelView->IsShowing()) << "the bought offer ends";
    ASSERT_TRUE(Views()->AlertPanelView->IsShowing());
    EXPECT_EQ(Views()->AlertPanelView->AlertText->text(), "Thank you! Enjoy your rewards.");
    EXPECT_FALSE(Active(kHud + "StarterPackButton"));
    EXPECT_EQ(StarterPack(), "Cooldown:1") << "the grant commits";
    EXPECT_EQ(Gems(), std::to_string(std::stoi(gems) + 100));

    // The store delivers the same pack again: it is granted once.
    Tavlek::SC::Resolve<Engine::IInAppStore>()->Purchase("zuv.starter.1");
    // The repeated delivery gets as many frames as the first one had, so a second grant would show
    // in the two checks below.
    Frames(3);
    EXPECT_EQ(StarterPack(), "Cooldown:1");
    EXPECT_EQ(Gems(), std::to_string(std::stoi(gems) + 100));
}

TEST_F(StoreJourneyTest, WithoutThePlatformStoreThePurchaseIsRefusedAndNothingChanges) {
    // The registered store is kept so that the last line can put it back; the registration is
    // reached through static calls and is not part of this fixture.
    const auto store = Tavlek::SC::Resolve<Engine::IInAppStore>();
    // Built with false, the local store refuses purchases, which leads to the alert checked below.
    Tavlek::SC::RegisterSingleton<Engine::IInAppStore>(std::make_shared<Engine::LocalInAppStore>(false));
    const std::string gems = Gems();
    ASSERT_EQ(Run("tap " + kHud + "StarterPackButton\nframes 15\ntap " + kStarterBuy + "\nframes 15\n"), "");
    ASSERT_TRUE(Views()->AlertPanelView->IsShowing());
    EXPECT_EQ(Views()->AlertPanelView->AlertText->text(), "Purchases are not available right now.");
    EXPECT_EQ(Run("tap Canvas/AlertPanelView/Content/ConfirmButton\nframes 2\n"), "");
    EXPECT_TRUE(Views()->StarterPackPanelView->IsShowing());
    // Without this commit the queries below could miss a change that was made in memory only.
    Commit();
    EXPECT_EQ(StarterPack(), "Active:0");
    EXPECT_EQ(Gems(), gems);
    Tavlek::SC::RegisterSingleton<Engine::IInAppStore>(store);
}

// The event's pack, offered once the backend has announced the event.
class EventPackJourneyTest : public ZuvTest::KitchenFixture {
protected:
    // Runs before SetUp, so the backend's address is in place when the game launches. The replies
    // are copied into a directory of this test's own. The copy is flat: copy_file throws on a
    // subdirectory, so the replies directory may hold plain files only.
    EventPackJourneyTest() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(ZUV_SOURCE_DIR) / "tests/support/replies"))
            std::filesystem::copy_file(entry.path(), replies.Path() / entry.path().filename());
        UseBackend(backend.BaseUrl());
    }
    // The base URL is static state and would otherwise still point at this test's backend when the
    // next test runs.
    ~EventPackJourneyTest() override { Engine::HttpClient::SetBaseUrl(""); }
    // The backend answers over real sockets: frames with a little real time until `done`.
    template <typename Predicate>
    void FramesUntil(Predicate done) {
        // Tests the condition before each frame, so nothing runs if it already holds. It gives up
        // after 5000 rounds, at least five seconds of sleeping, and reports nothing; a caller that
        // depends on the condition has to assert it afterwards.
        for (int i = 0; i < 5000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
    }
    void SetUp() override {
        // Calls the base below KitchenFixture on purpose: the level must be changed and the log
        // cleared before the game's real start, which the steps below perform themselves.
        UserServiceFixture::SetUp();
        Commit();
        // At the event's level, so that its packs start.
        Engine::Application::Quit();
        // Written between Quit and Relaunch, so no running game holds older values of these rows
        // and the new launch reads the edited ones.
        ZUV::Testing::WriteDatabase(UserFile(), kFinishTutorial + "UPDATE user_data SET diner_level = 5, daily_bonus_cooldown_time = 86400;");
        Relaunch();
        // Clearing the log keeps a "Request Finished" line from an earlier launch from ending the
        // wait below at once.
        log.Clear();
        StartGame();
        FramesUntil([this] { return log.Has(Engine::LogType::Log, "Request Finished"); });
        WaitForLoading();
        auto updates = Tavlek::SC::Resolve<ZUV::Managers::UpdateManager>();
        FramesUntil([&] { return updates->Inited() && !Views()->LoadingScreenView; });
        // Turns a wait that ran out of rounds into a clear failure.
        ASSERT_FALSE(Views()->LoadingScreenView) << "the loading screen stays";
        NamePlayer();
    }

    // Declared before the backend, which is built from its path; members are destroyed in reverse,
    // so the directory also outlives the backend.
    ZUV::Testing::TempDir replies;
    ZuvTest::TestBackend backend{replies.Path()};
};

TEST_F(EventPackJourneyTest, AnEventPackIsBoughtOnceAndTheButtonFollowsTheOffer) {
    ZUV_SKIP_WITHOUT_CHEATS();
    ASSERT_TRUE(service->CanShowEventPack());
    const std::string pack = "Canvas/EventPackPanelView/Content/ScrollView/List/EventPack8/Face/";
    ASSERT_EQ(Run("tap " + kHud + "EventPackButton\nframes 15\ntap " + pack + "ActiveContainer/BuyButton\nframes 3\n"),
              "");
    // A sold pack stays in the list and swaps its active container for the purchased one, which is
    // how a second purchase is kept off the screen.
    EXPECT_TRUE(Active(pack + "PurchasedContainer"));
    EXPECT_FALSE(Active(pack + "ActiveContainer"));
    EXPECT_EQ(Stored("SELECT purchase_count FROM user_store_product WHERE store_product_id = 8"), "1");
    EXPECT_EQ(Run("tap Canvas/AlertPanelView/Content/ConfirmButton\nframes 2\n"), "");

    // The countdown ends while the panel is open: it closes and the main screen drops its button.
    service->UserData()->SetEventPackRemainTime(2);
    // Runs for 3 with 2 left on the countdown, so its end falls inside the run.
    Engine::Application::RunFor(3);
    EXPECT_FALSE(Views()->EventPackPanelView->IsShowing());
    EXPECT_FALSE(Active(kHud + "EventPackButton"));
}

}  // namespace
