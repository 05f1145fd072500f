#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/GameOverlayView.h"
#include "data/business/UserData.h"
#include "menus/DailyBonusElementView.h"
#include "menus/DailyBonusPanelView.h"
#include "menus/EarnPanelView.h"
#include "menus/RewardDetailPanelView.h"
#include "menus/WhatsNewPanelView.h"
#include "platform/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/menus/UpgradeMenuFixture.h"

namespace {

constexpr int kRefreshTime = 86400;
constexpr const char* kConfirm = "tap Canvas/EarnPanelView/Content/ConfirmButton\nwait 0.5";

// The calendar over the kitchen after the tutorial; the player's row set by SQL.
class DailyBonusPanelTest : public ZuvTest::UpgradeMenuFixture {
protected:
    ZUV::Views::DailyBonusPanelView& Panel() { return *Views()->DailyBonusPanelView; }
    ZUV::Business::UserData& Data() { return *service->UserData(); }
    ZUV::Views::DailyBonusElementView& Day(int day) { return *Panel().ElementList().at(static_cast<std::size_t>(day - 1)); }
    bool Glows(int day) { return Day(day).RotateBg->gameObject()->activeSelf(); }
    bool Collectable(int day) { return Day(day).InfoButton->interactable() && !Day(day).ClaimedBlock->activeSelf(); }
    void OpenPanel() {
        Panel().Show(true);
        Panel().Init();
    }
    // Steps the clock until `day` has been paid; the waits that follow count from there.
    void RunUntilPaid(int day) {
        for (int i = 0; i < 200 && Data().DailyBonusLastCollectDay() != day; ++i) Frame();
        ASSERT_EQ(Data().DailyBonusLastCollectDay(), day);
    }
    static bool IsWithin(const Engine::GameObject* object, const Engine::GameObject* ancestor) {
        for (const Engine::GameObject* o = object; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    }
    std::string StoredDay() { return Stored("SELECT daily_bonus_last_collect_day FROM user_data"); }
    int StoredCooldown() { return std::stoi(Stored("SELECT daily_bonus_cooldown_time FROM user_data")); }
};

// A bonus due at start-up opens the calendar by itself and pays the next day.
TEST_F(DailyBonusPanelTest, ADueBonusOpensAtStartUpAndPaysTheNextDay) {
    Open("daily_bonus_last_collect_day = 2, daily_bonus_cooldown_time = 0, user_gem = 10");
    ASSERT_TRUE(Panel().IsShowing());
    EXPECT_EQ(Data().DailyBonusLastCollectDay(), 3);
    ASSERT_EQ(Run("wait 5\n" + std::string(kConfirm)), "");
    EXPECT_FALSE(Panel().IsShowing());
    Commit();
    EXPECT_EQ(StoredDay(), "3");
    EXPECT_EQ(Stored("SELECT user_gem FROM user_data"), "15");
}

// At start-up the calendar opens with the news: nothing but the input blocker lies over the day being paid until
// the reward popup opens over it.
TEST_F(DailyBonusPanelTest, AtStartUpTheCalendarStandsOverTheNewsUntilThePopup) {
    // A returning player's start, the news left as the game opens them.
    RestartWith("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET name = 'Tester', "
                "gender = 'Female', daily_bonus_last_collect_day = 2, daily_bonus_cooldown_time = 0;");
    WaitForServerTime();
    ASSERT_TRUE(Panel().IsShowing());
    ASSERT_TRUE(Views()->WhatsNewPanelView->IsShowing());
    const Engine::Vector2 card = Engine::UI::RectTransform::Of(Day(3).gameObject())->ScreenRect().Center();
    const Engine::GameObject* overlay = Views()->GameOverlayView->gameObject();
    bool glowed = false;
    for (int i = 0; i < 400 && Views()->LoadingScreenView; ++i) Frame();
    for (int i = 0; i < 400 && !Views()->EarnPanelView->IsShowing(); ++i) {
        std::vector<Engine::UI::RaycastResult> hits;
        Engine::UI::EventSystem::RaycastAll(card, hits);
        const auto top = std::find_if(hits.begin(), hits.end(), [&](const auto& hit) { return !IsWithin(hit.gameObject, overlay); });
        ASSERT_NE(top, hits.end());
        ASSERT_TRUE(IsWithin(top->gameObject, Panel().gameObject())) << "covered by " << top->gameObject->Path();
        glowed = glowed || Glows(3);
        Frame();
    }
    EXPECT_TRUE(glowed) << "the earn animation played";
    ASSERT_TRUE(Views()->EarnPanelView->IsShowing());
    ASSERT_EQ(Run(kConfirm), "");
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_TRUE(Views()->WhatsNewPanelView->IsShowing()) << "the news wait beneath";
}

// Opening with the cooldown at 0 and day 3 collected: day 4 at once, its glow after 1.5 s, the popup 2.5 s later,
// whose confirm also closes the calendar. A later opening pays nothing more.
TEST_F(DailyBonusPanelTest, OpeningWhenDuePaysOnceWithTheGlowAndThePopupOnTime) {
    Open("daily_bonus_last_collect_day = 3, daily_bonus_cooldown_time = 9000, user_coin = 1000");
    Data().SetDailyBonusCooldownTime(0);
    OpenPanel();
    EXPECT_EQ(Data().DailyBonusLastCollectDay(), 4);
    EXPECT_EQ(Data().DailyBonusCooldownTime(), kRefreshTime);
    EXPECT_FALSE(Data().HasDailyBonus());
    // The timer text of one unit ends in a blank.
    EXPECT_EQ(Panel().DailyBonusRemainTimeText->text(), "Next bonus in 1d ");
    EXPECT_FALSE(Collectable(3));
    Engine::Application::RunFor(1.4);
    EXPECT_FALSE(Glows(4));
    Engine::Application::RunFor(0.2);
    EXPECT_TRUE(Glows(4));
    Engine::Application::RunFor(2.3);
    EXPECT_FALSE(Views()->EarnPanelView->IsShowing());
    Engine::Application::RunFor(0.2);
    ASSERT_TRUE(Views()->EarnPanelView->IsShowing());
    EXPECT_FALSE(Collectable(4));
    EXPECT_FALSE(Glows(4));
    ASSERT_EQ(Run(kConfirm), "");
    EXPECT_FALSE(Panel().IsShowing());
    OpenPanel();
    Engine::Application::RunFor(5);
    EXPECT_FALSE(Views()->EarnPanelView->IsShowing());
    Commit();
    EXPECT_EQ(StoredDay(), "4");
    EXPECT_GT(StoredCooldown(), kRefreshTime - 15);
    EXPECT_LE(StoredCooldown(), kRefreshTime);
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), "1500");
}

// Open while the cooldown runs out: the next day is paid at once and glows after 0.5 s; an open reward detail
// closes when the collection starts.
TEST_F(DailyBonusPanelTest, ACooldownRunningOutWhileOpenPaysTheNextDay) {
    Open("daily_bonus_last_collect_day = 2, daily_bonus_cooldown_time = 9000, user_gem = 0");
    Data().SetDailyBonusCooldownTime(9000);
    OpenPanel();
    EXPECT_EQ(Panel().DailyBonusRemainTimeText->text(), "Next bonus in 2h 30m");
    EXPECT_EQ(Day(5).Pin->sprite().name, "dailybonus_frame_pin1");
    EXPECT_EQ(Day(7).Pin->sprite().name, "dailybonus_frame_pin3");
    EXPECT_EQ(Day(3).RewardText->text(), "5");
    ASSERT_EQ(Run("tap Canvas/DailyBonusPanelView/Content/Body/Board/Spot5/DailyBonusElement5/InfoButton\nwait 0.5"), "");
    EXPECT_TRUE(Views()->RewardDetailPanelView->IsShowing());
    EXPECT_EQ(Views()->RewardDetailPanelView->TitleText->text(), service->GetOtherText("IngredientName", 202))
        << "day 5 gives an ingredient";
    Data().SetDailyBonusCooldownTime(2);
    EXPECT_EQ(Panel().DailyBonusRemainTimeText->text(), "Next bonus in 2s");
    RunUntilPaid(3);
    EXPECT_FALSE(Views()->RewardDetailPanelView->IsShowing());
    Engine::Application::RunFor(0.4);
    EXPECT_FALSE(Glows(3));
    Engine::Application::RunFor(0.2);
    EXPECT_TRUE(Glows(3));
    ASSERT_EQ(Run("wait 3\n" + std::string(kConfirm)), "");
    Commit();
    EXPECT_EQ(StoredDay(), "3");
    EXPECT_EQ(Stored("SELECT user_gem FROM user_data"), "5");
}

// After the last day, with the cooldown still running: the calendar starts again and pays nothing; the back key
// asks whether to quit.
TEST_F(DailyBonusPanelTest, AfterTheLastDayTheCalendarStartsAgainAndWaits) {
    Open("daily_bonus_last_collect_day = 7, daily_bonus_cooldown_time = 5000, user_coin = 1000");
    OpenPanel();
    for (int day = 1; day <= 7; ++day) EXPECT_TRUE(Collectable(day)) << day;
    EXPECT_EQ(Panel().DailyBonusRemainTimeText->text(), "Next bonus in 1h 23m");
    Engine::Application::RunFor(5);
    EXPECT_FALSE(Views()->EarnPanelView->IsShowing());
    ASSERT_EQ(Run("back\nwait 0.3"), "");
    EXPECT_TRUE(Views()->QuitGamePanelView->IsShowing());
    Commit();
    EXPECT_EQ(StoredDay(), "0");
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), "1000");
}

// The cooldown running out while open with the last day collected: day 1 is paid; 0.5 s later every card pulses
// back to collectable, and day 1 glows 1.5 s after the pulse.
TEST_F(DailyBonusPanelTest, TheCooldownRunningOutAfterTheLastDayPaysDayOneAgain) {
    Open("daily_bonus_last_collect_day = 6, daily_bonus_cooldown_time = 9000, user_coin = 1000");
    OpenPanel();
    Data().SetDailyBonusLastCollectDay(7);
    Data().SetDailyBonusCooldownTime(1);
    RunUntilPaid(1);
    EXPECT_EQ(Data().DailyBonusCooldownTime(), kRefreshTime);
    Engine::Application::RunFor(0.6);
    EXPECT_FALSE(Collectable(2));
    Engine::Application::RunFor(0.3);
    EXPECT_TRUE(Collectable(2));
    Engine::Application::RunFor(1);
    EXPECT_FALSE(Glows(1));
    Engine::Application::RunFor(0.2);
    EXPECT_TRUE(Glows(1));
    ASSERT_EQ(Run("wait 3\n" + std::string(kConfirm)), "");
    EXPECT_FALSE(Panel().IsShowing());
    Commit();
    EXPECT_EQ(StoredDay(), "1");
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), "1200");
}

}  // namespace
