/*
 * Drives the kitchen screen as a player would, with scripted taps, drags and waits, and checks the
 * cook spots, their popovers, the gem box, the pet, edit mode and cutscenes. A test usually
 * prepares saved rows through ReopenWith or changes them through the service, lets game time run,
 * and then compares the views with the service's state. Many effects land partway through an
 * animation, so checks are placed on both sides of that moment. Values read from the database need
 * a Commit first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/dialogs/NotEnoughGemPanelView.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/GameOverlayView.h"
#include "data/business/UserData.h"
#include "data/business/UserTutorial.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/PlayerView.h"
#include "menus/DecorationPanelView.h"
#include "menus/PlayerCustomizationPanelView.h"
#include "platform/Application.h"
#include "platform/audio/Audio.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

using ZuvTest::KitchenFixture;

// Every tutorial step done: rushes are paid and the rush box waits for a tap.
constexpr const char* kTutorialDone = "UPDATE user_tutorial SET action_type = 'Finished';";

class CookSpotTest : public KitchenFixture {
protected:
    int Gems() { return service->UserData()->UserGem(); }
    // Looks at the rush box itself; the popover around it can be visible while the box is closed.
    bool RushBoxShown(int spot) { return Active(PopoverPath(spot) + "/UnlockedContainer/RushGemContainer"); }
    // A step moves from "Started" to "Finished", and the tests use these texts to follow the
    // tutorial.
    std::string Tutorial(const std::string& step) { return service->GetUserTutorial(step)->ActionType(); }
};

TEST_F(CookSpotTest, TheFirstStartShowsTheKitchenWithItsSpotsAndTheChef) {
    EXPECT_TRUE(Active("MapView/KitchenContainer"));
    EXPECT_FALSE(Active("MapView/RestaurantContainer"));
    // Spot 1 is free: tool 101's skeleton stands idle; 2 and 3 wait for diner levels 2 and 4.
    EXPECT_EQ(SpotView(1)->ToolAnimator->WorldSkeleton->skeletonData()->name(), "pan_1");
    EXPECT_EQ(ToolAnimation(1), "None");
    EXPECT_FALSE(SpotView(1)->LockedSprite->gameObject()->activeSelf());
    for (int spot : {2, 3}) {
        EXPECT_TRUE(SpotView(spot)->LockedSprite->gameObject()->activeSelf()) << spot;
        EXPECT_FALSE(SpotView(spot)->ToolAnimator->gameObject()->activeSelf()) << spot;
        EXPECT_FALSE(Active(PopoverPath(spot) + "/UnlockedContainer")) << spot;
    }
    EXPECT_TRUE(Active(PopoverPath(1) + "/UnlockedContainer/AvailableContainer"));
    // The popover row runs right to left like the spots under it.
    const auto& popovers = Views()->HUDView->CookSpotPopoverList();
    ASSERT_EQ(popovers.size(), 3u);
    EXPECT_EQ(popovers[0]->UserCookSpot->Spot(), 3);
    EXPECT_EQ(popovers[2]->UserCookSpot->Spot(), 1);
    EXPECT_EQ(Map()->PlayerView()->CurrentWaypoint()->name(), "KitchenStandSpot");
}

TEST_F(CookSpotTest, ATapOnALockedSpotShowsItsNoticeForThreeSecondsAndASecondTapFadesItAtOnce) {
    // Run gives back an empty text when each command worked, so this also checks that the spot
    // could be tapped.
    ASSERT_EQ(Run("tap " + SpotPath(2)), "");
    const std::string notice = PopoverPath(2) + "/LockedContainer";
    ASSERT_TRUE(Active(notice));
    EXPECT_EQ(Engine::ScriptDriver::Resolve(notice + "/UnlockDinerLevelText")->GetComponent<Engine::UI::Text>()->text(),
              "Level 2");
    // The checks stand on either side of the 3 s: still shown at 2.8, gone at 3.2.
    Engine::Application::RunFor(2.8);
    EXPECT_TRUE(Active(notice));
    Engine::Application::RunFor(0.4);
    EXPECT_FALSE(Active(notice));

    // Both taps come in one script, with no wait between them, so the second meets a notice that
    // has just opened. It is gone after 0.2 s instead of 3.
    ASSERT_EQ(Run("tap " + SpotPath(3) + "\ntap " + SpotPath(3)), "");
    Engine::Application::RunFor(0.2);
    EXPECT_FALSE(Active(PopoverPath(3) + "/LockedContainer"));
}

TEST_F(CookSpotTest, TheTutorialsFirstRushOpensByItselfAndCostsNothing) {
    const int gems = Gems();
    auto& spot = Cook(1);
    Engine::Application::RunFor(0.3);
    ASSERT_TRUE(RushBoxShown(1)) << "the free rush box opens by itself";
    EXPECT_TRUE(Active(RushButtonPath(1) + "/RushFreeText"));
    EXPECT_FALSE(Active(RushButtonPath(1) + "/RushGemText"));
    // Shows that the rush is free because of the tutorial and not because its price happens to be
    // 0.
    ASSERT_GT(spot.RushGem(), 0);

    ASSERT_EQ(Run("tap " + RushButtonPath(1)), "");
    EXPECT_FALSE(RushBoxShown(1));
    EXPECT_EQ(ToolAnimation(1), "Rush");
    // Taps during the rush are ignored on the map and in the popover.
    ASSERT_EQ(Run("tap " + SpotPath(1)), "");
    EXPECT_EQ(ToolAnimation(1), "Rush");
    EXPECT_FALSE(RushBoxShown(1));

    // The spot completes at the end of the rush animation, so the state is read after 1.2 s, long
    // before the cook's own 30 s are over.
    Engine::Application::RunFor(1.2);
    EXPECT_EQ(spot.ActionType(), "Complete");
    EXPECT_EQ(ToolAnimation(1), "Finish");
    EXPECT_EQ(Gems(), gems);
}

TEST_F(CookSpotTest, ARushIsPaidAtTheSpotsPriceAndTooFewGemsOpenTheOffersInstead) {
    // Reopened before the gems and the spot are read, so both come from the session that the taps
    // act on.
    ReopenWith(kTutorialDone);
    const int gems = Gems();
    auto& spot = Cook(1);
    Engine::Application::RunFor(0.3);
    EXPECT_FALSE(RushBoxShown(1)) << "after the tutorial the box waits for a tap";

    ASSERT_EQ(Run("tap " + SpotPath(1)), "");
    EXPECT_EQ(ToolAnimation(1), "Tap");
    ASSERT_TRUE(RushBoxShown(1));
    // Just over the 5 s for which an untouched box stays open.
    Engine::Application::RunFor(5.2);
    EXPECT_FALSE(RushBoxShown(1)) << "the box fades by itself after 5 s";

    ASSERT_EQ(Run("tap " + SpotPath(1) + "\nwait 0.1"), "");
    // The price follows the remaining time, so it is read right before the tap that pays it.
    const int price = spot.RushGem();
    EXPECT_EQ(price, service->GetRushGem(spot.RemainTime()));
    ASSERT_EQ(Run("tap " + RushButtonPath(1) + "\nwait 1.2"), "");
    EXPECT_EQ(spot.ActionType(), "Complete");
    EXPECT_EQ(Gems(), gems - price);
    Commit();
    EXPECT_EQ(Stored("SELECT action_type FROM user_cook_spot WHERE spot = 1"), "Complete");

    // The completed spot has to be emptied before it can cook again. The reference stays in use
    // for the second cook.
    service->CollectUserCookSpot(spot);
    Cook(1);
    // Leaves exactly one gem, too few for this rush. The tap must then open the offers and take
    // nothing, and the spot goes on cooking.
    service->SpendCurrency("Gem", Gems() - 1);
    ASSERT_EQ(Run("tap " + SpotPath(1) + "\nwait 0.1\ntap " + RushButtonPath(1) + "\nwait 1.2"), "");
    EXPECT_TRUE(Views()->NotEnoughGemPanelView->gameObject()->activeSelf());
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(spot.ActionType(), "Cook");
}

TEST_F(CookSpotTest, ATapOnACompleteSpotCollectsItBehindTheBlocker) {
    ReopenWith(kTutorialDone);
    auto& spot = Cook(1);
    // Completes the cook through the service, so no rush animation is running when the tap comes.
    service->RushUserCookSpot(spot);
    const std::string unlocked = "SELECT COUNT(*) FROM user_recipe WHERE is_unlocked = 1";
    Commit();
    // The count before collecting; the recipe won must raise it by exactly one.
    const std::string before = Stored(unlocked);

    ASSERT_EQ(Run("tap " + SpotPath(1)), "");
    EXPECT_EQ(ToolAnimation(1), "GachaCollect");
    EXPECT_TRUE(Views()->GameOverlayView->UIBlockerOverlay->activeSelf());
    EXPECT_FALSE(Active(PopoverPath(1) + "/UnlockedContainer/CollectButton"));
    // Later taps neither collect twice nor restart the animation.
    ASSERT_NE(Run("tap " + SpotPath(1)), "") << "the blocker covers the spot";

    // The blocker goes first and the collecting follows later. After 1 s the spot is still
    // complete, and after 2.5 s it is idle with its tool taken away.
    Engine::Application::RunFor(1.0);
    EXPECT_FALSE(Views()->GameOverlayView->UIBlockerOverlay->activeSelf());
    EXPECT_EQ(spot.ActionType(), "Complete") << "collected at the white point, not before";
    Engine::Application::RunFor(1.5);
    EXPECT_EQ(spot.ActionType(), "Idle");
    EXPECT_EQ(spot.ToolId(), 0);
    EXPECT_EQ(ToolAnimation(1), "None");
    Commit();
    EXPECT_EQ(std::stoi(Stored(unlocked)), std::stoi(before) + 1);
}

TEST_F(CookSpotTest, ThePopoverCountsDownAndRingsOnceWhenTheSpotCompletesOnTheTick) {
    // Brings the tutorial to the point where a cook is under way and the rush dialog is open. The
    // steps before it have to be finished, or they would still be waiting for their own taps.
    ReopenWith("UPDATE user_tutorial SET action_type = 'Finished' WHERE tutorial_name IN ('IntroDialog', "
               "'IntroDialog2', 'BubbleCookArrow', 'SelectIngredient1Arrow', 'SelectIngredient2Arrow', "
               "'StartCookArrow'); UPDATE user_tutorial SET action_type = 'Started' WHERE tutorial_name = "
               "'RushCookDialog';");
    // Registers the clip so that playing it leaves an entry in the audio history, which is what
    // the count below looks for.
    Engine::Audio::AddClip("sfx_ready", "Sound", 0.5);
    const auto readyCount = [] {
        const auto& history = Engine::Audio::History();
        return std::count_if(history.begin(), history.end(), [](const auto& r) { return r.id == "sfx_ready"; });
    };
    // Binding to a spot that is complete already stays silent.
    auto& other = *service->GetUserCookSpot(2);
    service->StartUserCookSpot(other, *service->GetUserToolSpot("Pot"), *service->GetIngredient(101),
                               *service->GetIngredient(301), false, false);
    service->RushUserCookSpot(other);
    // Cleared after the rush, so that a sound from the completion itself is not counted against
    // the binding.
    Engine::Audio::ClearHistory();
    Popover(2)->Init(service->GetUserCookSpot(2));
    EXPECT_EQ(readyCount(), 0);

    auto& spot = Cook(1);
    const auto* remain = Engine::ScriptDriver::Resolve(PopoverPath(1) + "/UnlockedContainer/CookingContainer/RemainTimeText")
                             ->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(remain->text(), "30s");
    // Ten seconds have come off the shown time by now. The 21 s that follow take the total to
    // 32.1, past the end of the 30 s cook.
    Engine::Application::RunFor(11.1);
    EXPECT_EQ(remain->text(), "20s");
    Engine::Application::RunFor(21);
    ASSERT_EQ(spot.ActionType(), "Complete");
    // Exactly one: the ready sound belongs to the change to complete and is not repeated on later
    // ticks.
    EXPECT_EQ(readyCount(), 1);
    EXPECT_TRUE(Active(PopoverPath(1) + "/UnlockedContainer/CollectButton"));
    // The tutorial moves on from the rush dialog to the collect arrow.
    EXPECT_EQ(Tutorial("RushCookDialog"), "Finished");
    // Finished as well, although it was never started here: once the dish is ready, there is
    // nothing left to rush.
    EXPECT_EQ(Tutorial("BubbleRushArrow"), "Finished");
    EXPECT_EQ(Tutorial("BubbleCollectArrow"), "Started");
}

TEST_F(CookSpotTest, EditModeHidesTheSpotsAndATapOnADecorationOrTheChefOpensItsPanel) {
    Map()->OnEditModeUpdated(true);
    // The test switches the map directly, so the menu type has to be set by hand, and set back
    // when edit mode ends below.
    Views()->HUDView->CurrentMenuType = "Edit";
    EXPECT_FALSE(Active("MapView/KitchenContainer/CookSpotContainer"));
    EXPECT_FALSE(Active("MapView/KitchenContainer/CollectGemAnimator"));
    // The cooking chef gives way to EditPlayer, a separate object that takes the tap for the
    // customization panel.
    EXPECT_FALSE(Map()->PlayerView()->gameObject()->activeSelf());
    EXPECT_TRUE(Active("MapView/KitchenContainer/EditPlayer"));

    ASSERT_EQ(Run("tap MapView/KitchenContainer/KitchenDecoration1\nwait 0.5"), "");
    // The first tap on a decoration is remembered in a row of its own, kept apart from the one for
    // the chef.
    EXPECT_TRUE(service->GetUserFirstOpen("firstopen_edit_kitchendecoration1")->Opened());
    EXPECT_TRUE(Views()->DecorationPanelView->IsShowing());
    EXPECT_EQ(Views()->DecorationPanelView->UserCustomizationSpot()->CustomizationType(), "KitchenDecoration1");
    Views()->DecorationPanelView->OnBackButtonClick();
    // The second of waiting lets the decoration panel close, so that the tap reaches the chef.
    ASSERT_EQ(Run("wait 1\ntap MapView/KitchenContainer/EditPlayer\nwait 0.5"), "");
    EXPECT_TRUE(service->GetUserFirstOpen("firstopen_edit_player")->Opened());
    EXPECT_TRUE(Views()->PlayerCustomizationPanelView->IsShowing());
    Views()->PlayerCustomizationPanelView->OnCloseButtonClick();

    Map()->OnEditModeUpdated(false);
    Views()->HUDView->CurrentMenuType = "Kitchen";
    EXPECT_TRUE(Active(SpotPath(1)));
    EXPECT_TRUE(Map()->PlayerView()->gameObject()->activeSelf());
    EXPECT_FALSE(Active("MapView/KitchenContainer/EditPlayer"));
}

TEST_F(CookSpotTest, TheGemBoxWaitsForPassiveGemsAndItsTapCollectsThem) {
    const std::string box = "MapView/KitchenContainer/CollectGemAnimator";
    EXPECT_TRUE(Active(box)) << "the default background gives a passive gem from the first start";
    EXPECT_EQ(service->UserData()->PassiveGem(), 1);
    // Unlocking the background also puts it on the map, and it raises the waiting gems from 1 to
    // 2.
    service->UnlockUserCustomization(*service->GetUserCustomization(402), true);
    const int passive = service->UserData()->PassiveGem();
    ASSERT_EQ(passive, 2);
    ASSERT_TRUE(Active(box));
    EXPECT_EQ(Map()->KitchenBackground->sprite().name, "background_trattoria");

    const int gems = Gems();
    ASSERT_EQ(Run("tap " + box), "");
    EXPECT_TRUE(Views()->GameOverlayView->UIBlockerOverlay->activeSelf());
    // The gems are paid within the 2 s of the animation. After that the box is hidden and the
    // countdown to the next passive gem is running.
    Engine::Application::RunFor(2);
    EXPECT_FALSE(Views()->GameOverlayView->UIBlockerOverlay->activeSelf());
    EXPECT_EQ(Gems(), gems + passive);
    EXPECT_GT(service->UserData()->PassiveGemRemainTime(), 0);
    EXPECT_FALSE(Active(box));
}

TEST_F(CookSpotTest, APetHeldAndStrokedLongEnoughIsPleasedAndAReadyPetCheersAtATap) {
    const std::string pet = "MapView/KitchenContainer/KitchenPet";
    // The pet is adopted and put in its spot with 600 s still to wait, so it starts out idle and
    // not ready.
    ReopenWith("UPDATE user_customization SET is_unlocked = 1 WHERE customization_id = 1701; UPDATE "
               "user_customization_spot SET customization_id = 1701, remain_pet_wait_time = 600 WHERE "
               "customization_type = 'KitchenPet';");
    // Looks the pet up again on each call, so it also works after the second ReopenWith below.
    const auto animation = [this] { return Map()->KitchenPet->CurrentAnimation; };
    ASSERT_TRUE(Active(pet));
    // The pet's animation is read after a frame has run.
    Frame();
    ASSERT_EQ(animation(), "Idle");

    // Let go before 1500 pixels of stroking: back to idle.
    ASSERT_EQ(Run("press " + pet + "\ndrag 100 0 0.2"), "");
    EXPECT_EQ(animation(), "IdleHold");
    ASSERT_EQ(Run("release\nframes 2"), "");
    EXPECT_EQ(animation(), "Idle");
    std::string strokes = "press " + pet + "\n";
    // Six rounds of 150 pixels each way make 1800, which is above 1500. The pointer ends where it
    // began, so the length of the path counts and not the distance from the start.
    for (int i = 0; i < 6; ++i) strokes += "drag 150 0 0.1\ndrag -150 0 0.1\n";
    ASSERT_EQ(Run(strokes), "");
    EXPECT_EQ(animation(), "HeartGood");
    ASSERT_EQ(Run("release\nwait 1.2"), "");
    EXPECT_EQ(animation(), "Idle");

    // Changes just the waiting time: the adopted pet is still in the saved rows from the first
    // ReopenWith.
    ReopenWith("UPDATE user_customization_spot SET remain_pet_wait_time = 0 WHERE customization_type = 'KitchenPet';");
    Frame();
    ASSERT_EQ(animation(), "Ready");
    ASSERT_EQ(Run("tap " + pet), "");
    EXPECT_EQ(animation(), "HeartGreat");
    EXPECT_TRUE(Views()->GameOverlayView->UIBlockerOverlay->activeSelf());
    // The cheer holds the blocker for less than 1.6 s, after which the kitchen takes taps again.
    Engine::Application::RunFor(1.6);
    EXPECT_FALSE(Views()->GameOverlayView->UIBlockerOverlay->activeSelf());
}

TEST_F(CookSpotTest, ReachingASpotsLevelUnlocksItOnTheMapAndInItsPopover) {
    // The level is set on the live data with no reopening, so the map and the popover have to
    // react to the change. Spot 3 needs level 4 and stays locked.
    service->UserData()->SetDinerLevel(2);
    EXPECT_FALSE(SpotView(2)->LockedSprite->gameObject()->activeSelf());
    EXPECT_TRUE(SpotView(2)->ToolAnimator->gameObject()->activeSelf());
    EXPECT_TRUE(Active(PopoverPath(2) + "/UnlockedContainer/AvailableContainer"));
    EXPECT_TRUE(SpotView(3)->LockedSprite->gameObject()->activeSelf());
}

TEST_F(CookSpotTest, ATapOnAnIdleSpotEndsTheCookArrowAndBlacksOut) {
    ReopenWith("UPDATE user_tutorial SET action_type = 'Finished' WHERE tutorial_name IN ('IntroDialog', "
               "'IntroDialog2'); UPDATE user_tutorial SET action_type = 'Started' WHERE tutorial_name = "
               "'BubbleCookArrow';");
    ASSERT_EQ(Run("tap " + SpotPath(1)), "");
    // The tutorial step ends with the tap itself, while the panel has to wait until the screen is
    // black.
    EXPECT_EQ(Tutorial("BubbleCookArrow"), "Finished");
    EXPECT_TRUE(Views()->GameOverlayView->TransitionOverlay->activeSelf());
    EXPECT_FALSE(Views()->GachaRecipePanelView->IsShowing()) << "not before the black point";
    ASSERT_EQ(Run("wait 1.5"), "");
    EXPECT_TRUE(Views()->GachaRecipePanelView->IsShowing());
}

TEST_F(CookSpotTest, CutscenesHideTheKitchensActorsAndLeavingBringsThemBack) {
    EXPECT_TRUE(Views()->IsKitchenMap());
    Map()->UpdateMap("Restaurant");
    EXPECT_FALSE(Views()->IsKitchenMap());
    EXPECT_FALSE(Active("MapView/KitchenContainer"));
    EXPECT_TRUE(Active("MapView/RestaurantContainer"));
    // The map is switched first: the cutscene plays in the restaurant, whose guest chair and table
    // make room for the guest's own chair.
    Map()->EnterCutsceneAnimation("FoodQuiz");
    EXPECT_TRUE(Active("MapView/RestaurantContainer/NpcChair"));
    EXPECT_FALSE(Active("MapView/RestaurantContainer/GuestChair1"));
    EXPECT_FALSE(Active("MapView/RestaurantContainer/RestaurantTable"));
    // Reads each object's own flag. The kitchen container is hidden already, so a check that took
    // the parents into account would pass without the cutscene having done anything.
    for (const char* hidden : {"KitchenTable", "CookSpotContainer", "PlayerView", "KitchenPet", "CollectGemAnimator"})
        EXPECT_FALSE(Engine::ScriptDriver::Resolve(std::string("MapView/KitchenContainer/") + hidden)->activeSelf())
            << hidden;

    // Leaving restores the kitchen's actors, and the switch back then shows the container they
    // stand in. The restaurant's chairs are not restored.
    Map()->LeaveCutsceneAnimation();
    Map()->UpdateMap("Kitchen");
    EXPECT_TRUE(Views()->IsKitchenMap());
    EXPECT_TRUE(Active(SpotPath(1)));
    EXPECT_TRUE(Active("MapView/KitchenContainer/KitchenTable"));
    EXPECT_TRUE(Map()->PlayerView()->gameObject()->activeSelf());
    EXPECT_FALSE(Active("MapView/KitchenContainer/KitchenPet")) << "no pet yet";
    EXPECT_FALSE(Engine::ScriptDriver::Resolve("MapView/RestaurantContainer/GuestChair1")->activeSelf())
        << "the chairs keep what the last cutscene gave them";
    // A map with neither a kitchen nor a restaurant hides both containers.
    Map()->UpdateMap("Garden");
    EXPECT_FALSE(Active("MapView/KitchenContainer"));
    EXPECT_FALSE(Active("MapView/RestaurantContainer"));
}

TEST_F(CookSpotTest, TheBackKeyReachesTheBackAction) {
    // Sent as a key press and not as a tap on a button, so it goes through the way the back key is
    // handled.
    ASSERT_EQ(Run("back"), "");
    EXPECT_TRUE(Views()->QuitGamePanelView->IsShowing());
}

TEST_F(CookSpotTest, ContentTheFilesLackShowsPlaceholdersWithOneWarningEach) {
    // The garland's picture is missing; skeleton 1001 does not exist; tool 999 is gone from the content.
    ChangeContent("UPDATE customization SET icon = 'decoration3_garland_gone' WHERE customization_id = 802;");
    // Clears what was logged so far, so that the counts of one below cover the reopening alone.
    log.Clear();
    ReopenWith("UPDATE user_customization_spot SET customization_id = 802 WHERE customization_type = "
               "'KitchenDecoration3'; UPDATE user_customization_spot SET customization_id = 1001 WHERE "
               "customization_type = 'KitchenPet'; DELETE FROM user_cook_spot WHERE spot = 1; INSERT INTO "
               "user_cook_spot (spot, tool_id, ingredient_1_id, ingredient_2_id, action_type, remain_time, "
               "with_magic_powder) VALUES (1, 999, 101, 301, 'Cook', 20, 0); UPDATE user_tutorial SET "
               "action_type = 'Finished' WHERE tutorial_name = 'StartCookArrow';");
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "decoration3_garland_gone"), 1u);
    // The placeholder keeps the name of the missing picture and has a size above 0, so the
    // decoration still takes up room in the kitchen.
    EXPECT_EQ(Map()->KitchenDecoration3->sprite().name, "decoration3_garland_gone");
    EXPECT_GT(Map()->KitchenDecoration3->sprite().size.x, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "customization_1001_SkeletonData"), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // The cook with the unknown tool 999 is dropped while loading, and spot 1 shows the default
    // pan again.
    EXPECT_EQ(SpotView(1)->ToolAnimator->WorldSkeleton->skeletonData()->name(), "pan_1");
    EXPECT_EQ(ToolAnimation(1), "None");
    // The repaired spot is idle: its tap opens the cook panel, closed again before the pet's tap.
    ASSERT_EQ(Run("tap " + SpotPath(1) + "\nwait 1.5"), "");
    EXPECT_TRUE(Views()->GachaRecipePanelView->IsShowing());
    // The panel needs its 1.5 s to close before the pet can be tapped. The empty result shows that
    // the tap was accepted although the pet has no skeleton data of its own.
    ASSERT_EQ(Run("tap Canvas/GachaRecipePanelView/Content/CloseButton\nwait 1.5\n"
                  "tap MapView/KitchenContainer/KitchenPet\nwait 2"),
              "");
}

}  // namespace
