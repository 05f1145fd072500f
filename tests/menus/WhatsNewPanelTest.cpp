/*
 * Opens the news board in the running game, changes the user data behind it and checks its height,
 * event block, dates and the offer that follows when it closes. Buttons are tapped through scripts
 * whose returned error text must be empty, or their handlers are called directly. Data set through
 * the service reaches a board that is already open, so several tests open first and edit
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "data/business/UserStarterPack.h"
#include "menus/WhatsNewPanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/EventPackPanelView.h"
#include "shop/StarterPackPanelView.h"
#include "tests/events/EventBoardFixture.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/ZoneGuard.h"

namespace {

using ZUV::Views::WhatsNewPanelView;

const std::string kNews = "Canvas/WhatsNewPanelView/Content/";

float Height(const Engine::Ref<Engine::GameObject>& rect) { return Engine::UI::RectTransform::Of(rect.Get())->sizeDelta().y; }

class WhatsNewPanelTest : public ZuvTest::KitchenFixture {
protected:
    WhatsNewPanelView* News() { return Views()->WhatsNewPanelView.Get(); }
    void Open() {
        News()->Show(true);
        News()->Init();
    }
};

TEST_F(WhatsNewPanelTest, AStartWithoutATutorialOpensTheNews) {
    RestartWith("UPDATE user_tutorial SET action_type = 'Finished';");
    WaitForServerTime();
    // The wait is capped at 200 frames, so a start that hangs cannot keep the test looping
    // forever.
    for (int i = 0; i < 200 && Views()->LoadingScreenView; ++i) Frame();
    ASSERT_TRUE(News()->IsShowing());
    EXPECT_EQ(News()->VersionText->text(), "Version 2.0.0");
    EXPECT_FALSE(News()->WhatsNewContainer->activeSelf());
    ASSERT_EQ(Run("tap " + kNews + "ScrollView/MainGrid/WhatsNewRect/OpenWhatsNewRow/OpenWhatsNewButton\nwait 0.2\nback\n"), "");
    EXPECT_TRUE(News()->IsShowing()) << "the back key closes the log first";
    EXPECT_FALSE(News()->WhatsNewContainer->activeSelf());
}

TEST_F(WhatsNewPanelTest, TheBoardGrowsWithTheConnectButtonAndTheEvent) {
    Open();
    EXPECT_TRUE(News()->FacebookConnectButton->activeSelf()) << "the social network is not connected";
    EXPECT_EQ(Height(News()->WhatsNewRect), 767);
    EXPECT_FALSE(News()->EventButton->activeSelf());
    News()->FacebookConnectButton->SetActive(false);
    // This handler lays the board out again after the button was hidden by hand. The button and
    // the event block add 218 each: 549 with neither, 767 with one, 985 with both.
    News()->OnWhatsNewEventIdChanged();
    EXPECT_EQ(Height(News()->WhatsNewRect), 549);
    News()->FacebookConnectButton->SetActive(true);
    service->UserData()->SetWhatsNewEventId(1);
    EXPECT_EQ(Height(News()->WhatsNewRect), 985) << "the announcement grows the open board";
    EXPECT_TRUE(News()->EventButton->activeSelf());
    for (const auto& icon : News()->EventRecipeIconList) EXPECT_NE(icon->sprite().name, "recipe_dummy");
}

TEST_F(WhatsNewPanelTest, AnEventWithFewerThanThreeDishesLeavesTheImages) {
    Open();
    service->UserData()->SetWhatsNewEventId(2);
    for (const auto& icon : News()->EventRecipeIconList) EXPECT_EQ(icon->sprite().name, "recipe_dummy");
    EXPECT_EQ(News()->EventPeriodText->text(), "From 1/1 to 1/1");
    EXPECT_EQ(News()->EventWhatsNewText->text(), "Update the game to join this event.");
}

TEST(WhatsNewDateTest, DatesAreTheDevicesLocalDay) {
    // Half an hour before midnight in UTC, so a zone one hour ahead is already in the next day.
    constexpr std::int64_t kMarchFifthAt2330Utc = 1772753400;
    {
        ZUV::Testing::ZoneGuard zone("UTC");
        EXPECT_EQ(WhatsNewPanelView::GetDateString(kMarchFifthAt2330Utc), "5/3");
    }
    // POSIX zone strings count westwards, so CET-1 lies one hour east of UTC and the same instant
    // reads 00:30 on the 6th. The first guard's block has ended, so the two guards do not overlap.
    ZUV::Testing::ZoneGuard zone("CET-1");
    EXPECT_EQ(WhatsNewPanelView::GetDateString(kMarchFifthAt2330Utc), "6/3");
}

TEST_F(WhatsNewPanelTest, ClosingOffersTheWaitingStarterPackFirst) {
    ReopenWith("UPDATE user_starter_pack SET action_type = 'Active', auto_popup_shown = 0, action_remain_time = 3600;");
    ASSERT_TRUE(service->UserStarterPack()->StoreProduct());
    Open();
    ASSERT_EQ(Run("tap " + kNews + "TopBar/CloseButton\nwait 0.5\n"), "");
    EXPECT_FALSE(News()->IsShowing());
    EXPECT_TRUE(Views()->StarterPackPanelView->IsShowing());
    EXPECT_FALSE(Views()->EventPackPanelView->IsShowing());
}

class WhatsNewEventPackTest : public ZuvTest::EventBoardFixture {};

TEST_F(WhatsNewEventPackTest, TheOneDayLeftOfferStartsAtExactly86400Seconds) {
    auto* views = Views();
    // A waiting starter pack is offered first, as the test above shows; marking its popup as shown
    // leaves the closing board free to offer the event pack.
    service->UserStarterPack()->SetAutoPopupShown(true);
    // 86401 is one second too early and must open nothing; 86400 opens the offer. The flags are
    // set anew in each pass because opening the offer sets the one-day-left flag.
    for (const std::int32_t remaining : {86401, 86400}) {
        const auto& data = service->UserData();
        data->SetEventPackShown(true);
        data->SetEventPackOneDayLeftShown(false);
        data->SetEventPackRemainTime(remaining);
        ASSERT_TRUE(service->CanShowEventPack());
        views->WhatsNewPanelView->Show(true);
        views->WhatsNewPanelView->Init();
        views->WhatsNewPanelView->OnCloseButtonClick();
        EXPECT_EQ(views->EventPackPanelView->IsShowing(), remaining == 86400) << remaining;
        EXPECT_EQ(data->EventPackOneDayLeftShown(), remaining == 86400) << remaining;
        if (views->EventPackPanelView->IsShowing()) views->EventPackPanelView->Close();
    }
}

}  // namespace
