#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/animation/NpcAnimator.h"
#include "core/animation/PlayerAnimator.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/GameOverlayView.h"
#include "data/business/DinerLevel.h"
#include "data/business/UserData.h"
#include "data/business/UserShopGacha.h"
#include "events/ChefChallengePanelView.h"
#include "events/ChefChallengeTransitionOverlayView.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/world/Camera.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZUV::Views::ChefChallengeTransitionOverlayView;
using ZuvTest::PrintTo;

// A player at `level` whose next level's slots are all filled, slots 1 to `dishes` with recipes 1, 2, ...
std::string Completed(int level, int dishes) {
    return "UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = " +
           std::to_string(level) + "; UPDATE user_chef_challenge_recipe SET completed = 1, recipe_id = CASE WHEN slot <= " +
           std::to_string(dishes) + " THEN slot ELSE 0 END;";
}

class ChefChallengeCutsceneTest : public ZuvTest::KitchenFixture {
protected:
    void Prepare(int level, int dishes) {
        ReopenWith(Completed(level, dishes));
        // The start-up's board is what the complete button closes; the cutscene starts here alone.
        Views()->ChefChallengePanelView->Close();
        cameraY = Engine::Camera::Main()->transform()->position().y;
    }
    ChefChallengeTransitionOverlayView* Overlay() const { return Views()->ChefChallengeTransitionOverlayView.Get(); }
    void Start() {
        start = Engine::Time::unscaledTime;
        Overlay()->Show(true);
        Overlay()->Init();
    }
    double Elapsed() const { return Engine::Time::unscaledTime - start; }
    // Runs frames to `seconds` after the start, noting what the scenes did.
    void RunUntil(double seconds) {
        while (Elapsed() < seconds - 1e-9) {
            Frame();
            const std::string animation = Overlay()->NpcAnimator->CurrentAnimation;
            if (animation != lastAnimation) ++animationStarts[animation];
            lastAnimation = animation;
            restaurantSeen |= Map()->RestaurantContainer->activeSelf();
            if (Overlay()->IsShowing()) {
                hudHidden |= !Views()->HUDView->gameObject()->activeSelf();
                cameraLowered |= Engine::Camera::Main()->transform()->position().y < cameraY - 1;
            } else if (closedAt < 0) {
                closedAt = Elapsed();
            }
        }
    }
    int Entries() const { return static_cast<int>(std::ranges::count(Views()->DisplayPanelList(), Overlay())); }

    double start = 0;
    float cameraY = 0;
    std::string lastAnimation;
    std::map<std::string, int> animationStarts;
    bool restaurantSeen = false;
    bool hudHidden = false;
    bool cameraLowered = false;
    double closedAt = -1;
};

struct BranchCase {
    const char* name;
    int level;      // the player's; the judge is the next level's NPC
    int dishes;     // filled slots that hold a recipe
    int eats;       // "Eat" animations started
    bool restaurant;
    double closeAt;
};

class ChefChallengeBranchTest : public ChefChallengeCutsceneTest, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(ChefChallengeBranchTest, EachJudgeRunsItsScenesToTheCloseAndTheDinerLevelsUp) {
    const BranchCase& c = GetParam();
    Prepare(c.level, c.dishes);
    ASSERT_EQ(service->UserData()->NextDinerLevel()->ChefChallengeNpcId(), c.level);
    Engine::Time::timeScale = 0;  // the scenes wait on real time
    Start();
    RunUntil(c.closeAt - 0.3);
    EXPECT_TRUE(Overlay()->IsShowing());
    RunUntil(c.closeAt + 0.3);
    Engine::Time::timeScale = 1;
    EXPECT_FALSE(Overlay()->IsShowing());
    EXPECT_NEAR(closedAt, c.closeAt, 0.1);
    EXPECT_EQ(animationStarts["Eat"], c.eats);
    EXPECT_EQ(restaurantSeen, c.restaurant);
    EXPECT_TRUE(hudHidden);
    EXPECT_TRUE(cameraLowered);
    // The close gives the kitchen back before it levels the diner up.
    EXPECT_TRUE(Views()->HUDView->gameObject()->activeSelf());
    EXPECT_TRUE(Map()->KitchenContainer->activeSelf());
    EXPECT_FALSE(Map()->RestaurantContainer->activeSelf());
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->transform()->position().y, cameraY);
    EXPECT_EQ(service->UserData()->DinerLevel(), c.level + 1);
    EXPECT_TRUE(service->UserData()->ShowDinerLevelUp());
    EXPECT_EQ(Entries(), 0);
}

// NPC 1: 9.2 s of kitchen, the switch's 0.755 s, 10.5 s of tasting, the white-out's 0.5 s.
// NPCs 2 and 3: 5.5 s of kitchen, the switch, 5 s of serving, then the dishes or one meal.
INSTANTIATE_TEST_SUITE_P(
    Judges, ChefChallengeBranchTest,
    ::testing::Values(BranchCase{"KitchenTasteOfNpc1", 1, 9, 0, false, 20.955},
                      BranchCase{"ThreeOfNineDishesServedToNpc2", 2, 9, 3, true, 22.755},
                      BranchCase{"OnlyTheTwoDishesThereAreServedToNpc2", 2, 2, 2, true, 19.255},
                      BranchCase{"OneMealForNpc3", 3, 9, 1, true, 20.355}),
    ::testing::PrintToStringParamName());

class ChefChallengeSkipTest : public ChefChallengeCutsceneTest, public ::testing::WithParamInterface<double> {};

// Before the first scene's end, while the switch covers the screen, in the second scene and
// during the closing fade.
TEST_P(ChefChallengeSkipTest, ASkipAtAnyMomentClosesOnceAndLevelsUpOnce) {
    Prepare(1, 9);
    Start();
    RunUntil(GetParam());
    Overlay()->OnSkipButtonClick();
    RunUntil(GetParam() + 0.2);
    Overlay()->OnSkipButtonClick();
    RunUntil(GetParam() + 25);
    EXPECT_FALSE(Overlay()->IsShowing());
    EXPECT_EQ(Entries(), 0);
    EXPECT_EQ(service->UserData()->DinerLevel(), 2);
    EXPECT_LT(closedAt, GetParam() + 1);
    EXPECT_TRUE(Views()->HUDView->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Moments, ChefChallengeSkipTest, ::testing::Values(0.1, 9.5, 9.9, 15.0, 20.6));

TEST_F(ChefChallengeCutsceneTest, TheCompleteButtonPlaysTheCutsceneAndASecondConnectionSeesTheNewLevel) {
    ReopenWith(Completed(1, 9));
    const float cameraAtStart = Engine::Camera::Main()->transform()->position().y;
    ASSERT_EQ(Run("wait 5\ntap Canvas/ChefChallengePanelView/CompleteContainer/CompleteButton"), "");
    // A second press would start a second cutscene over the first.
    EXPECT_NE(Run("tap Canvas/ChefChallengePanelView/CompleteContainer/CompleteButton"), "") << "a pressed button is gone";
    ASSERT_EQ(Run("wait 1"), "");
    EXPECT_FALSE(Views()->ChefChallengePanelView->IsShowing());
    ASSERT_TRUE(Overlay()->IsShowing());
    ASSERT_EQ(Run("back"), "");
    EXPECT_TRUE(Views()->QuitGamePanelView->IsShowing()) << "the cutscene is not left half way";
    ASSERT_EQ(Run("back\nwait 25"), "");
    EXPECT_FALSE(Overlay()->IsShowing());
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->transform()->position().y, cameraAtStart);
    // The normal machine: level 2's six and the kitchen pet's one; the event machine keeps its own eight.
    EXPECT_EQ(service->GetUserShopGacha(1)->MaxEnergy(), 7);
    EXPECT_EQ(service->GetUserShopGacha(2)->MaxEnergy(), 8);
    Commit();
    EXPECT_EQ(Stored("SELECT diner_level FROM user_data"), "2");
    EXPECT_EQ(Stored("SELECT show_diner_level_up FROM user_data"), "1");
    // The slots wait for the dishes of level 3.
    EXPECT_EQ(Stored("SELECT count(*) FROM user_chef_challenge_recipe WHERE completed = 0"), "9");
    EXPECT_EQ(Stored("SELECT group_concat(is_unlocked) FROM user_shop_slot"),
              StoredContent("SELECT group_concat(unlock_diner_level <= 2) FROM shop_slot"));
}

}  // namespace
