/*
 * Plays the serve cutscene frame by frame and checks when its animations start, when its closing
 * fade begins and when it closes. SetDishes stores the challenge recipes and restarts the game,
 * Start shows the panel and notes the time, and RunUntil advances frames while writing first
 * moments into the fixture's fields, which the tests then compare. SetDishes has to come before
 * Start, because its restart replaces the panel. Moments are seconds since Start on the unscaled
 * clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "core/views/GameOverlayView.h"
#include "core/animation/NpcAnimator.h"
#include "kitchen/OldServeTransitionOverlayView.h"
#include "kitchen/HUDView.h"
#include "kitchen/MapView.h"
#include "core/services/SceneService.h"
#include "core/views/ViewManager.h"
#include "app/ViewPrefabs.h"
#include "data/business/Recipe.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Views::OldServeTransitionOverlayView;

class ServeCutsceneTest : public ZuvTest::UserServiceFixture {
protected:
    void SetUp() override {
        UserServiceFixture::SetUp();
        Prepare();
    }
    // After the start-up's last step, which shows the main screen.
    void Prepare() {
        WaitForServerTime();
        // Prepare runs again after the restart in SetDishes, so the manager and the panel are
        // taken anew here; pointers kept from before the restart must not be used.
        manager = Root()->ViewManager.Get();
        NamePlayer();
        Tavlek::RegisterSceneService(manager);
        manager->MapView->Init();
        manager->InitHUD();
        panel = ZUV::PlaceScreen<OldServeTransitionOverlayView>(Engine::GameObject::Find("Canvas"));
    }
    void TearDown() override {
        // The time scale is global, so a test that stopped it would stop scaled time for the tests
        // after it as well.
        Engine::Time::timeScale = 1;
        UserServiceFixture::TearDown();
    }

    // The first `count` challenge slots filled with recipes 1, 2, ... and the others empty, stored
    // and read by a second start; filled slots keep their dishes.
    void SetDishes(int count) {
        // With a count of 4, slots 1 to 4 get recipes 1 to 4 and slots 5 to 9 get 0. All nine are
        // marked completed, the empty ones too.
        for (int slot = 1; slot <= 9; ++slot)
            service->Connection()->Execute(
                "UPDATE user_chef_challenge_recipe SET recipe_id = ?, completed = 1 WHERE slot = ?",
                {std::to_string(slot <= count ? slot : 0), std::to_string(slot)});
        // The second start reads what is stored, so the update has to be committed before the
        // restart.
        service->CommitDatabase();
        RestartLoaded();
        Prepare();
        ASSERT_EQ(service->UserChefChallengeRecipeList().size(), 9u);
    }
    void Start() {
        // Taken from the unscaled clock, which keeps running when a test sets the time scale to 0.
        start = Engine::Time::unscaledTime;
        panel->Show(false);
        panel->Init();
    }
    double Elapsed() const { return Engine::Time::unscaledTime - start; }
    std::string Animation() const { return panel->NpcAnimator->CurrentAnimation; }
    bool ClosingFade() const {
        const auto* overlay = manager->GameOverlayView.Get();
        return overlay->TransitionOverlay->activeSelf() && overlay->FadeOutBackground->color().r == 1 &&
               Elapsed() > 2;  // past the opening flash
    }
    // Counts entries rather than asking whether the panel shows, since one panel can stand in the
    // display list more than once.
    int Entries() const {
        const auto& list = manager->DisplayPanelList();
        return static_cast<int>(std::count(list.begin(), list.end(), panel));
    }
    // Runs frames until `seconds` after the start, noting when each watched thing first held.
    void RunUntil(double seconds) {
        // The small slack absorbs rounding in the summed frame times; without it a sum just below
        // the target would cost one more frame.
        while (Elapsed() < seconds - 1e-9) {
            Frame();
            const std::string animation = Animation();
            // A start is a change of name between two frames, so "Eat" counts again only after
            // another animation has been seen in between.
            if (animation != lastAnimation) {
                ++animationStarts[animation];
                if (!firstStart.contains(animation)) firstStart[animation] = Elapsed();
                lastAnimation = animation;
            }
            if (closingFadeAt < 0 && ClosingFade()) closingFadeAt = Elapsed();
            if (closedAt < 0 && !panel->IsShowing()) closedAt = Elapsed();
        }
    }

    ZUV::Managers::ViewManager* manager = nullptr;
    OldServeTransitionOverlayView* panel = nullptr;
    double start = 0;
    std::string lastAnimation;
    std::map<std::string, int> animationStarts;
    std::map<std::string, double> firstStart;
    // Both moments stay at -1 until they are seen, so a test can ask for "not yet" with a
    // comparison to 0.
    double closingFadeAt = -1;
    double closedAt = -1;
};

constexpr double kTolerance = 0.05;

TEST_F(ServeCutsceneTest, ThreeOfFourDishesAreEatenThenTheFadeCloses) {
    SetDishes(4);
    // Scaled time stands still from here, so the moments below are reached only if the cutscene
    // runs on unscaled time.
    Engine::Time::timeScale = 0;  // real time throughout
    Start();
    RunUntil(37);
    EXPECT_EQ(animationStarts["Eat"], 3);
    EXPECT_NEAR(firstStart["Eat"], 5.6, kTolerance);
    // Without dishes this animation starts at 5.3, so three dishes add 27 seconds, nine for each.
    EXPECT_NEAR(firstStart["FinishGreat"], 32.3, kTolerance);
    EXPECT_NEAR(closingFadeAt, 35.8, kTolerance);
    EXPECT_NEAR(closedAt, 36.3, kTolerance);
    EXPECT_EQ(panel->RecipeBubbleText->text(), "Stunning dish!");
    // Slot 3 holds recipe 3, the last one eaten; the fourth dish must not replace its icon.
    EXPECT_EQ(panel->RecipeIcon->sprite().name, service->GetRecipe(3)->Icon());
    EXPECT_EQ(Entries(), 0);
}

TEST_F(ServeCutsceneTest, WithoutDishesTheNpcGoesFromSittingToFinishing) {
    SetDishes(0);
    Start();
    // The argument counts from Start, not from the previous call: RunUntil(1) after this adds 0.9
    // seconds.
    RunUntil(0.1);
    EXPECT_EQ(Animation(), "Sit");
    RunUntil(1);
    EXPECT_FALSE(manager->HUDView->gameObject()->activeSelf());
    EXPECT_TRUE(manager->MapView->RestaurantContainer->activeSelf());
    EXPECT_FALSE(manager->MapView->KitchenContainer->activeSelf());
    RunUntil(10);
    // The close gives the kitchen back and completes the challenge.
    EXPECT_TRUE(manager->HUDView->gameObject()->activeSelf());
    EXPECT_TRUE(manager->MapView->KitchenContainer->activeSelf());
    EXPECT_FALSE(manager->MapView->RestaurantContainer->activeSelf());
    EXPECT_EQ(service->UserData()->DinerLevel(), 2);
    EXPECT_TRUE(service->UserData()->ShowDinerLevelUp());
    EXPECT_EQ(animationStarts.count("Eat"), 0u);
    EXPECT_NEAR(firstStart["FinishGreat"], 5.3, kTolerance);
    // The fade follows the finishing animation by 3.5 seconds and the close follows the fade by
    // 0.5, the same gaps as with dishes.
    EXPECT_NEAR(closingFadeAt, 8.8, kTolerance);
    EXPECT_NEAR(closedAt, 9.3, kTolerance);
}

TEST_F(ServeCutsceneTest, SkipWorksOnlyOnceTheBottomBarShows) {
    SetDishes(1);
    Start();
    RunUntil(1);
    panel->OnSkipButtonClick();  // the bar is not there yet
    // ClosingFade ignores the first two seconds, so a fade wrongly started by the early click
    // could only be noticed after them.
    RunUntil(2.5);
    EXPECT_TRUE(panel->StartText->gameObject()->activeSelf());
    EXPECT_LT(closingFadeAt, 0);

    RunUntil(4.2);
    panel->OnSkipButtonClick();
    RunUntil(5);
    EXPECT_NEAR(closingFadeAt, 4.2, kTolerance);
    EXPECT_NEAR(closedAt, 4.7, kTolerance);
    // The first bite would come at 5.6, after the skip has already closed the panel at 4.7.
    EXPECT_EQ(animationStarts.count("Eat"), 0u);
}

TEST_F(ServeCutsceneTest, ASkipDuringTheClosingFadeClosesOnce) {
    SetDishes(0);
    panel->Show(false);  // listed twice: each Close takes one entry off
    Start();
    // Nine seconds lies inside the closing fade, between its start at 8.8 and the close at 9.3;
    // the two assertions below confirm it.
    RunUntil(9);
    ASSERT_GT(closingFadeAt, 0);
    ASSERT_LT(closedAt, 0);
    panel->OnSkipButtonClick();
    RunUntil(11);
    // Two entries less one close leaves 1; a second close would leave 0.
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(service->UserData()->DinerLevel(), 2);  // completed once
}

TEST_F(ServeCutsceneTest, TheTableAndTheNpcSitOverTheMapsTableAndChair) {
    SetDishes(0);
    Start();
    const auto* map = manager->MapView.Get();
    const auto screenOf = [](const Engine::Vector3& world) { return Engine::Camera::Main()->WorldToScreenPoint(world).XY(); };
    const auto centreOf = [](const Engine::GameObject* object) {
        const Engine::Rect rect = Engine::UI::RectTransform::Of(object)->ScreenRect();
        return Engine::Vector2{rect.x + rect.width / 2, rect.y + rect.height / 2};
    };
    const Engine::Vector2 table = screenOf(map->RestaurantTable->transform()->position());
    const Engine::Vector2 shownTable = centreOf(panel->RestaurantTable->gameObject());
    EXPECT_NEAR(shownTable.x, table.x, 1);
    EXPECT_NEAR(shownTable.y, table.y, 1);
    EXPECT_EQ(panel->RestaurantTable->sprite().name, map->RestaurantTable->sprite().name);
    // At the reference width a canvas unit is a screen pixel.
    const Engine::Vector2 chair = screenOf(map->NpcChair->transform()->position());
    const Engine::Vector2 npc = centreOf(panel->NpcAnimator->gameObject());
    EXPECT_NEAR(npc.x, chair.x, 1);
    // The NPC's centre stands 70 canvas units below the chair's point, within a pixel.
    EXPECT_NEAR(npc.y, chair.y - 70, 1);
}

}  // namespace
