/*
 * Opens the achievement list over the kitchen and checks its rows, their order, the reward for a
 * reached tier, the platform's own button and the layout on other screen shapes. Most tests first
 * change the stored data and reopen the game, then drive the screen with scripted taps, and
 * finally read the views, the service or the database. ReopenWith must come before any view is
 * looked up, since the views are read from the reopened game. The tutorial is marked finished so
 * that its steps do not stand over the taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/views/AnimatedBackgroundView.h"
#include "core/views/ViewManager.h"
#include "data/business/Achievement.h"
#include "data/business/UserAchievement.h"
#include "data/business/UserData.h"
#include "events/ChefChallengePanelView.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "kitchen/HUDView.h"
#include "menus/AchievementElementView.h"
#include "menus/AchievementPanelView.h"
#include "menus/EarnPanelView.h"
#include "menus/SocialService.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ScriptDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/services/LocalGameService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

using ZUV::Views::AchievementElementView;
using ZUV::Views::AchievementPanelView;

const std::string kPanel = "Canvas/AchievementPanelView/Content/";
// The rows and the platform button share this grid, so the button, when shown, shifts the rows by
// one place.
const std::string kGrid = kPanel + "ScrollView/ElementGrid/";
const std::string kResult = "Canvas/GachaRecipeResultPanelView/Content/";
const std::string kButton = "Canvas/HUDView/MainMenuTopContainer/AchievementButton";

class AchievementPanelTest : public ZuvTest::KitchenFixture {
protected:
    AchievementPanelView* Panel() { return Views()->AchievementPanelView.Get(); }
    AchievementElementView* Element(const std::string& type) {
        // Searches by type because the rows change places when one becomes collectable; gives null
        // if no row has the type.
        for (const auto& element : Panel()->ElementList())
            if (element->UserAchievement()->AchievementType() == type) return element.Get();
        return nullptr;
    }
    // Returns the script's error text, which is empty when every command worked.
    std::string Open() { return Run("tap " + kButton + "\nwait 1\n"); }
    // One pan of beef and a vegetable, cooked, collected and served by taps.
    void CookAndServe() {
        ASSERT_EQ(Run(CookTaps()), "");
        auto& spot = *service->GetUserCookSpot(1);
        // Runs for the time the spot still needs plus two seconds, so the dish is done before it
        // is tapped.
        Engine::Application::RunFor(spot.RemainTime() + 2.0);
        ASSERT_EQ(Run("tap " + SpotPath(1) + "\nwait 3\n"), "");
        // A copy of the list, so the loop does not depend on what the panel does with its own
        // while the dishes are served.
        const auto dishes = Views()->GachaRecipeResultPanelView->GachaRecipeDataList();
        for (const auto& dish : dishes) {
            // A dish that belongs to a chef or event challenge is put away with the confirm
            // button, any other with the serve button. Tapping the wrong one would fail the
            // script.
            const bool challenge = dish.UserChefChallengeRecipe || dish.UserEventChallengeRecipe;
            ASSERT_EQ(Run("wait 14\ntap " + kResult + "ButtonContainer/" + (challenge ? "ConfirmButton" : "ServeButton")), "");
        }
        ASSERT_EQ(Run("wait 2\n"), "");
        // This panel comes up only for some dishes. It has to be closed, or it would stand over
        // the main screen that the next taps need.
        if (Views()->ChefChallengePanelView->IsShowing()) {
            ASSERT_EQ(Run("wait 2\ntap Canvas/ChefChallengePanelView/Content/CloseButton\nwait 0.5"), "");
        }
    }
};

TEST_F(AchievementPanelTest, ACookedTierShowsTheBadgeAndIsCollectedOnceFromTheTop) {
    // The count starts at 19 of 20, so the cooking below is what reaches the tier and nothing is
    // collectable before it.
    ReopenWith("UPDATE user_tutorial SET action_type = 'Finished'; "
               "UPDATE user_achievement SET amount = 19 WHERE achievement_type = 'CookDish';");
    ASSERT_FALSE(Active(kButton + "/AchievementNotice")) << "nothing is due before the cooking";
    CookAndServe();
    EXPECT_TRUE(Active(kButton + "/AchievementNotice"));

    ASSERT_EQ(Open(), "");
    ASSERT_TRUE(Panel()->IsShowing());
    EXPECT_EQ(Views()->HUDView->CurrentMenuType, "None");
    EXPECT_TRUE(Views()->AnimatedBackgroundView->gameObject()->activeSelf());
    AchievementElementView* cookDish = Element("CookDish");
    // The platform button takes index 0 when it is active, so the topmost row is then at index 1.
    const std::size_t first = Panel()->SocialAchievementContainer->activeSelf() ? 1 : 0;
    EXPECT_EQ(cookDish->gameObject()->GetSiblingIndex(), first) << "a collectable row stands on top";
    EXPECT_EQ(cookDish->ProgressText->text(), "20/20");

    const int coins = service->UserData()->UserCoin();
    // Both presses come with no frame between them, so the first has to close the way for the
    // second by itself.
    cookDish->CollectButton->onClick.Invoke();
    cookDish->CollectButton->onClick.Invoke();
    EXPECT_EQ(service->UserData()->UserCoin(), coins + 200) << "a double tap grants once";
    auto* earn = Views()->EarnPanelView.Get();
    ASSERT_TRUE(earn->IsShowing()) << "the popup shows the reward";
    EXPECT_EQ(earn->RewardAmountTextList[0]->text(), "200");
    ASSERT_EQ(Run("wait 1\ntap Canvas/EarnPanelView/Content/ConfirmButton\nwait 0.5\n"), "");
    EXPECT_FALSE(earn->IsShowing());
    EXPECT_FALSE(cookDish->CollectButton->gameObject()->activeSelf());
    // The new tier counts from 0 towards 200; the 20 dishes of the collected tier are not carried
    // over.
    EXPECT_EQ(cookDish->ProgressText->text(), "0/200") << "the row follows the next tier";
    EXPECT_FALSE(Active(kButton + "/AchievementNotice"));

    ASSERT_EQ(Run("tap " + kPanel + "TopBar/CloseButton\nwait 0.5\n"), "");
    EXPECT_FALSE(Panel()->IsShowing());
    EXPECT_EQ(Views()->HUDView->CurrentMenuType, "Kitchen");
    EXPECT_FALSE(Views()->AnimatedBackgroundView->gameObject()->activeSelf());
    // The query below reads the database, so the changes held in memory are committed first.
    Commit();
    // Level and amount joined by a comma: one tier collected and a count of 0.
    EXPECT_EQ(Stored("SELECT level || ',' || amount FROM user_achievement WHERE achievement_type = 'CookDish'"), "1,0");
}

TEST_F(AchievementPanelTest, RowsShowTheirTiersProgressAndCompletion) {
    // Level 3 is past the last of the three tiers, so CookDish is complete. ShinyDish stands in
    // its second tier with 12 of 20.
    ReopenWith("UPDATE user_tutorial SET action_type = 'Finished'; "
               "UPDATE user_achievement SET level = 3, amount = 1000 WHERE achievement_type = 'CookDish'; "
               "UPDATE user_achievement SET level = 1, amount = 12 WHERE achievement_type = 'ShinyDish';");
    ASSERT_EQ(Open(), "");
    AchievementElementView* complete = Element("CookDish");
    int shown = 0;
    // An active star adds 1 and a hidden one 0.
    for (const auto& star : complete->LevelStarList) shown += star->gameObject()->activeSelf();
    EXPECT_EQ(shown, 3) << "three tiers, three of the five stars";
    EXPECT_EQ(complete->LevelStarList[2]->sprite().name, "achievement_icon_star");
    EXPECT_EQ(complete->ProgressText->text(), "1000/1000");
    EXPECT_FLOAT_EQ(complete->Progress->fillAmount(), 1);
    EXPECT_TRUE(complete->LevelMaxContainer->activeSelf());
    // A complete row shows the mark for the highest level in place of a reward, and offers nothing
    // to collect.
    EXPECT_FALSE(complete->RewardContainer->activeSelf());
    EXPECT_FALSE(complete->CollectButton->gameObject()->activeSelf());

    AchievementElementView* shiny = Element("ShinyDish");
    EXPECT_EQ(shiny->ProgressText->text(), "12/20");
    // 12 of 20 fills 0.6 of the bar.
    EXPECT_FLOAT_EQ(shiny->Progress->fillAmount(), 0.6f);
    EXPECT_EQ(shiny->RewardAmountText->text(), "15");
    EXPECT_FALSE(shiny->LevelMaxContainer->activeSelf());

    // A count above its target, raised while the panel is open, and moved up at the next opening.
    AchievementElementView* outfit = Element("PlayerCustomization");
    service->UpdateAchievementAmount("PlayerCustomization", 9);
    // The count of 9 is shown capped at the target of 2. The open row follows the change at once,
    // but takes its new place only when the list is opened again.
    EXPECT_EQ(outfit->ProgressText->text(), "2/2");
    EXPECT_TRUE(outfit->CollectButton->gameObject()->activeSelf());
    ASSERT_EQ(Run("back\nwait 0.5\n"), "");
    EXPECT_FALSE(Panel()->IsShowing()) << "the back key closes the list";
    ASSERT_EQ(Open(), "");
    const std::size_t first = Panel()->SocialAchievementContainer->activeSelf() ? 1 : 0;
    EXPECT_EQ(outfit->gameObject()->GetSiblingIndex(), first);
}

// A row's badge is the sprite its tier names in the content, whatever the type is called.
TEST_F(AchievementPanelTest, ARowShowsTheIconItsTierNames) {
    // The content is changed before the reopening, because the rows get their tiers from what the
    // game loads then.
    ChangeContent("UPDATE achievement SET icon = 'achievement_cookdish' WHERE achievement_type = 'SpendMagicPowder';");
    ReopenWith("UPDATE user_tutorial SET action_type = 'Finished';");
    ASSERT_EQ(Open(), "");
    EXPECT_EQ(Element("SpendMagicPowder")->AchievementIcon->sprite().name, "achievement_cookdish");
    // A row whose content was not changed keeps its own icon.
    EXPECT_EQ(Element("WatchVideo")->AchievementIcon->sprite().name, "achievement_watchvideo");
    // A width above zero shows that the row has a sprite with an image behind it; on a failure the
    // type tells which row lacks one.
    for (const auto& element : Panel()->ElementList())
        EXPECT_GT(element->AchievementIcon->sprite().size.x, 0) << element->UserAchievement()->AchievementType();
}

TEST_F(AchievementPanelTest, ThePlatformButtonOpensItsScreenAndGoesWithASignOutThere) {
    ReopenWith("UPDATE user_tutorial SET action_type = 'Finished';");
    // The platform button depends on being signed in, so without this the rest of the test would
    // fail for another reason.
    ASSERT_TRUE(service->SocialService()->Inited) << "the default game service signs in";
    ASSERT_EQ(Open(), "");
    ASSERT_TRUE(Active(kGrid + "SocialAchievementContainer"));
    EXPECT_EQ(Panel()->SocialAchievementContainer->GetSiblingIndex(), 0u);
    EXPECT_EQ(Panel()->SocialAchievementText->text(), service->GetUIText("GooglePlayAchievementText"));
    ASSERT_EQ(Run("tap " + kGrid + "SocialAchievementContainer\nframes 2\n"), "");
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "open social achievement"));
    // The sign-out happens on the game service's own panel, which is addressed by its name and not
    // through the game's canvas.
    ASSERT_EQ(Run(std::string("tap ") + Engine::LocalGameService::kPanelName + "/" +
                  Engine::LocalGameService::kSignOutButtonName + "\nframes 3\n"),
              "");
    // The two checks go together: the service has to notice the sign-out, and the open list has to
    // follow without being reopened.
    EXPECT_FALSE(service->SocialService()->Inited);
    EXPECT_FALSE(Active(kGrid + "SocialAchievementContainer")) << "hidden at once after the sign-out";
}

struct Shape {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int width, height;
};

class AchievementShapeTest : public AchievementPanelTest, public ::testing::WithParamInterface<Shape> {
protected:
    void TearDown() override {
        // The screen size is global. It goes back to 1080 by 1920 before the base class cleans up,
        // so later tests do not run at this shape.
        Engine::Screen::SetSize(1080, 1920);
        AchievementPanelTest::TearDown();
    }
};

// The top bar keeps to the top edge and the list takes the height below it, from tablets to tall phones.
TEST_P(AchievementShapeTest, TheBarHoldsTheTopAndTheListTheRest) {
    // Set before the reopening, so that the game starts at this size.
    Engine::Screen::SetSize(GetParam().width, GetParam().height);
    ReopenWith("UPDATE user_tutorial SET action_type = 'Finished';");
    // The main screen's own bars keep to the centre for now: its button is pressed in code.
    Views()->HUDView->OnAchievementButtonClick();
    ASSERT_EQ(Run("wait 1\n"), "");
    // Brings the layout up to date, so the rectangles read below belong to the current screen
    // size.
    Engine::UI::Canvas::ForceUpdateCanvases();
    const auto rect = [](const std::string& path) {
        return Engine::UI::RectTransform::Of(Engine::ScriptDriver::Resolve(path))->rect();
    };
    const float screen = rect("Canvas/AchievementPanelView/Content").height;
    EXPECT_FLOAT_EQ(rect(kPanel + "TopBar").height, 220);
    // The list gives up 260 units of the height: the bar's 220 and 40 more. On both shapes only
    // the list's height varies.
    EXPECT_FLOAT_EQ(rect(kPanel + "ScrollView").height, screen - 260);
    EXPECT_EQ(Run("tap " + kPanel + "TopBar/CloseButton\nwait 0.5\n"), "") << "the close button is on screen";
}

INSTANTIATE_TEST_SUITE_P(Shapes, AchievementShapeTest,
                         ::testing::Values(Shape{"tablet_3_4", 1080, 1440}, Shape{"phone_9_21", 900, 2100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
