/*
 * Checks the rate-us prompt and the more-games panel, including the addresses they ask the device
 * to open. Every test starts with the prompt due and no high rating given yet. Taps then lead to
 * three kinds of evidence: the reported stats, the recorded addresses and the committed database
 * rows. One test reaches the prompt through a finished cooking instead of opening it directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/MoreGamePanelView.h"
#include "menus/RateUsPanelView.h"
#include "platform/Device.h"
#include "tests/menus/UpgradeMenuFixture.h"
#include "tests/support/RecordOnlyDevice.h"

namespace {

constexpr const char* kPanel = "Canvas/RateUsPanelView/Content/";

// The rate-us prompt and the more-games panel, opened as their callers open them, tapped through.
class RateUsPanelTest : public ZuvTest::UpgradeMenuFixture {
protected:
    // The base set-up has to run before Open. A test needing another player, like the cooking one,
    // calls Open again with its own values.
    void SetUp() override {
        UpgradeMenuFixture::SetUp();
        Open("diner_level = 6, show_rate_us_panel = 1", "UPDATE user_stats SET high_rating_button_clicked = 0;");
    }
    ZUV::Views::RateUsPanelView& Panel() { return *Views()->RateUsPanelView; }
    // Uses the views' own entry point rather than Show and Init, because clearing the due flag and
    // reporting the opening are part of what is tested.
    void OpenPanel() {
        Views()->ShowRateUsPanel();
        ASSERT_EQ(Run("wait 0.5"), "");
    }
    // Commits first, so the query sees the changes the game has just made.
    std::string Committed(const std::string& sql) {
        Commit();
        return Stored(sql);
    }

    // A member, so it exists before SetUp runs and lasts for the whole test; the addresses are
    // then read through RecordedURLs.
    const ZuvTest::RecordOnlyDevice device;
};

TEST_F(RateUsPanelTest, OpeningClearsTheDueFlagAndAClosedPromptRatesNothing) {
    OpenPanel();
    EXPECT_EQ(Committed("SELECT show_rate_us_panel FROM user_data"), "0");
    EXPECT_TRUE(Panel().RateUsContainer->activeSelf());
    EXPECT_FALSE(Panel().MailContainer->activeSelf());
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "CloseButton\nwait 0.5"), "");
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_EQ(stats, std::vector<std::string>{"rateus_open="});
    // Closing by the button counts as no answer: the flag for a high rating stays 0, and no rating
    // is reported.
    EXPECT_EQ(Committed("SELECT high_rating_button_clicked FROM user_stats"), "0");
}

TEST_F(RateUsPanelTest, TheHighRatingIsKeptReportedAndLeadsToTheStorePage) {
    OpenPanel();
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "RateUsContainer/HighRatingButton\nwait 0.5"), "");
    EXPECT_FALSE(Panel().IsShowing());
    // The whole list is compared, so both the order and the absence of further events are checked.
    EXPECT_EQ(stats, (std::vector<std::string>{"rateus_open=", "rateus_rating=5"}));
    EXPECT_EQ(log.Count(Engine::LogType::Log, "attribution event: five_star_rating"), 1u);
    EXPECT_EQ(Engine::Device::RecordedURLs(), std::vector<std::string>{Views()->Links.StorePage});
    EXPECT_EQ(Committed("SELECT high_rating_button_clicked FROM user_stats"), "1");
}

TEST_F(RateUsPanelTest, TheLowRatingTurnsToTheSupportMailAndStaysOpen) {
    OpenPanel();
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "RateUsContainer/LowRatingButton\nwait 0.5"), "");
    EXPECT_FALSE(Panel().RateUsContainer->activeSelf());
    EXPECT_TRUE(Panel().MailContainer->activeSelf());
    // Two taps must give two recorded addresses: the mail button stays usable, and the panel does
    // not close after the first.
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "MailContainer/MailButton\ntap " + kPanel + "MailContainer/MailButton"), "");
    ASSERT_EQ(Engine::Device::RecordedURLs().size(), 2u);
    // A search limited to position 0 works as a "starts with" test, so the subject's text is left
    // open.
    EXPECT_EQ(Engine::Device::RecordedURLs()[0].rfind("mailto:" + Views()->Links.SupportAddress + "?subject=", 0), 0u);
    EXPECT_TRUE(Panel().IsShowing());
    EXPECT_EQ(stats, (std::vector<std::string>{"rateus_open=", "rateus_rating=0"}));
    EXPECT_EQ(log.Count(Engine::LogType::Log, "five_star_rating"), 0u);
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "MailContainer/ConfirmButton\nwait 0.5"), "");
    EXPECT_FALSE(Panel().IsShowing());
    // Both values come back as one text: "0:0" means no high rating kept and no prompt due.
    EXPECT_EQ(Committed("SELECT high_rating_button_clicked || ':' || show_rate_us_panel FROM user_stats, user_data"), "0:0");
}

// Back from a cooking that filled no challenge slot (the top level has none), above level 5 and not yet rated.
TEST_F(RateUsPanelTest, TheCookingResultOffersThePromptWhileItIsDue) {
    Open("diner_level = 10, show_rate_us_panel = 1", "UPDATE user_stats SET high_rating_button_clicked = 0;");
    auto& spot = Cook(1);
    // Finishes the cooking at once, so the collect button is there to tap after a short wait.
    service->RushUserCookSpot(spot);
    // The long wait lets the recipe result play out, as the serve button is tapped on that panel.
    // The prompt must then appear by itself, since OpenPanel is not called here.
    ASSERT_EQ(Run("wait 1\ntap " + PopoverPath(1) + "/UnlockedContainer/CollectButton\nwait 17\n"
                  "tap Canvas/GachaRecipeResultPanelView/Content/ButtonContainer/ServeButton\nwait 3"),
              "");
    EXPECT_TRUE(Panel().IsShowing());
    EXPECT_EQ(Committed("SELECT show_rate_us_panel FROM user_data"), "0");
}

TEST_F(RateUsPanelTest, EachMoreGamesButtonOpensItsOwnTitleAndThePanelStays) {
    Views()->MoreGamePanelView->Show(true);
    Views()->MoreGamePanelView->Init();
    std::string taps = "wait 0.5\n";
    // The order of the taps has to match the expected list below, which is compared position by
    // position.
    for (const char* title : {"Orlun", "Kesmit", "Pelvar", "Wostry", "Fenlag"})
        taps += std::string("tap Canvas/MoreGamePanelView/Content/") + title + "Button\n";
    ASSERT_EQ(Run(taps), "");
    const auto& links = Views()->Links;
    // Builds the expected address from the same link settings the views hold, so no host or id is
    // repeated here. The last title takes its campaign from those settings, while the other four
    // share one.
    const auto link = [&](const std::string& id, const std::string& campaign) {
        return "https://" + links.CrossPromotionHost + "/" + id + "?pid=" + campaign;
    };
    EXPECT_EQ(Engine::Device::RecordedURLs(),
              (std::vector<std::string>{link(links.OrlunLinkId, "zuv"), link(links.KesmitLinkId, "zuv"),
                                        link(links.PelvarLinkId, "zuv"), link(links.WostryLinkId, "zuv"),
                                        link(links.FenlagLinkId, links.FenlagCampaign)}));
    EXPECT_TRUE(Views()->MoreGamePanelView->IsShowing());
}

}  // namespace
