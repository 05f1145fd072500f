/*
 * Plays guest and pet stories on the real start-up by running small scripts of taps and waits, and
 * checks the panel, the result card and the player's data at each stage. A story goes from its
 * intro and question through an optional transition to a result scene, whose confirm button leads
 * to the result card or, for an FV outcome, to the cooking result. Coins are taken at the answer,
 * while the outcome is normally applied when the card is collected. Outcomes are drawn, so some
 * tests first read which scene came up and choose their expectations by it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/views/GameOverlayView.h"
#include "data/business/TriggerEvent.h"
#include "platform/ui/Image.h"
#include "data/business/UserData.h"
#include "events/FoodQuizPanelView.h"
#include "events/TriggerEventPanelView.h"
#include "events/TriggerEventResultPanelView.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using ZUV::Views::TriggerEventPanelView;

constexpr const char* kPanel = "Canvas/TriggerEventPanelView/Content/";
// Ends in a slash so that a button's name can be appended directly.
constexpr const char* kButtons = "Canvas/TriggerEventPanelView/Content/ButtonContainer/";
constexpr const char* kCollect = "Canvas/TriggerEventResultPanelView/Content/Board/CollectButton";

// The stories played on the real start-up; a guest's story is opened as the main screen's guest
// button opens it.
class TriggerEventPanelTest : public ZuvTest::KitchenFixture {
protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        // Has to be read before a story opens, because the panel lowers the camera while it shows.
        cameraY = Engine::Camera::Main()->transform()->position().y;
        Data().SetDinerLevel(6);
        // A countdown still running holds back the video stories; the pet's test sets it to 0 to
        // get one.
        Data().SetVideoEventRecoverTime(100);
    }
    ZUV::Business::UserData& Data() { return *service->UserData(); }
    TriggerEventPanelView* Panel() { return Views()->TriggerEventPanelView.Get(); }
    std::string Description() { return Panel()->DescriptionText->text(); }
    // The guest visits and its story opens, up to the question.
    void Visit(int npcId, int triggerEventId) {
        // The guest must be set before the story opens, since opening it ends the visit and sets
        // the current guest back to 0.
        service->ForceUpdateCurrentNpc(npcId);
        TriggerEventPanelView::Open(*Views(), service->GetTriggerEvent(triggerEventId));
        // Four seconds cover the scene switch and the intro. Run gives back an empty string when
        // its script went through, so a failure prints its reason here.
        ASSERT_EQ(Run("wait 4"), "");
        ASSERT_TRUE(Panel()->IsShowing());
        ASSERT_EQ(Panel()->CurrentSceneType(), "Intro");
        ASSERT_TRUE(Active(std::string(kButtons) + "YesButton"));
    }
    // Answers, plays the result scene and confirms it.
    void Answer(const std::string& button) {
        // Nine seconds are enough for a transition and a result scene. If the confirm button is
        // still missing, the message names the scene the story stopped in.
        ASSERT_EQ(Run("tap " + std::string(kButtons) + button + "\nwait 9"), "");
        ASSERT_TRUE(Active(std::string(kButtons) + "ConfirmButton")) << Panel()->CurrentSceneType();
    }
    // Call this once the story has been collected: it allows two seconds for the closing, then
    // checks that all the story had hidden or moved is back, including the camera's height.
    void BackInTheKitchen() {
        ASSERT_EQ(Run("wait 2"), "");
        EXPECT_FALSE(Panel()->IsShowing());
        EXPECT_TRUE(Active("Canvas/HUDView"));
        EXPECT_TRUE(Map()->KitchenContainer->activeSelf());
        EXPECT_FLOAT_EQ(Engine::Camera::Main()->transform()->position().y, cameraY);
    }
    float cameraY = 0;
};

TEST_F(TriggerEventPanelTest, TheStoryOpensThroughTheRoomOfItsIntroAndFadesAtTheEnd) {
    const struct Case {
        int triggerEventId;
        const char* mask;
    } cases[] = {{4, "transition_mask"}, {901, "transition_mask_2"}};  // a kitchen intro, a restaurant one
    auto& overlay = *Views()->GameOverlayView;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triggerEventId);
        TriggerEventPanelView::Open(*Views(), service->GetTriggerEvent(c.triggerEventId));
        // Checked before any frame has run, so the mask must be chosen by Open itself and not by a
        // later animation step.
        EXPECT_EQ(overlay.SwitchSceneIcon->sprite().name, c.mask);
        ASSERT_EQ(Run("wait 0.8"), "");
        EXPECT_TRUE(overlay.SwitchSceneBackground->activeSelf()) << "the overlay fades out instead of opening its mask";
        ASSERT_EQ(Run("wait 3"), "");
        ASSERT_TRUE(Panel()->IsShowing());
        // Closed without an answer, so that the next case opens its story from the kitchen again.
        Panel()->Close();
        ASSERT_EQ(Run("wait 1"), "");
    }
}

TEST_F(TriggerEventPanelTest, AYesThatCostsCoinsPaysAndItsCardAppliesTheOutcome) {
    Data().SetUserCoin(80);
    Data().SetUserCash(0);
    Visit(1, 901);
    EXPECT_EQ(Data().CurrentNpcId(), 0) << "the story ends the visit";
    EXPECT_TRUE(Panel()->CurrencyYesContainer->activeSelf());
    EXPECT_TRUE(Panel()->YesButton->interactable());
    EXPECT_EQ(Panel()->CurrencyText->text(), "50");
    EXPECT_EQ(Description(), "A tasting costs 50 coins and may earn 1 cash.");
    // The story is played in a room below the kitchen's view, so the camera moves down by a fixed
    // distance for as long as the panel shows.
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->transform()->position().y, cameraY - TriggerEventPanelView::kCameraDrop);

    Answer("YesButton");
    // The 50 coins go at the answer, 80 - 50 = 30, although the outcome is still to be applied.
    EXPECT_EQ(Data().UserCoin(), 30);
    // The result is a weighted draw. ResultYes1 pays the cash, the other outcome slows the cook
    // spots, and the rest of the test follows whichever came up.
    const bool cash = Panel()->CurrentSceneType() == "ResultYes1";
    EXPECT_EQ(Description(), cash ? "The master chef pays you 1 cash." : "Your cook spots slow down by 60 seconds.");
    // Taken before the card is collected, because collecting adds the 60 seconds.
    const int spot = service->GetUserCookSpot(1)->RemainTime();
    ASSERT_EQ(Run("tap " + std::string(kButtons) + "ConfirmButton\nwait 0.5"), "");
    auto* card = Views()->TriggerEventResultPanelView.Get();
    ASSERT_TRUE(card->IsShowing());
    EXPECT_EQ(card->EffectContainer->activeSelf(), !cash);
    if (!cash) {
        // A delay is written in red with a plus sign; 60 seconds read as 1m.
        EXPECT_EQ(card->EffectText->text(), "<color=#FF0000>+1m</color>");
    }
    ASSERT_EQ(Run(std::string("tap ") + kCollect), "");
    // The cash arrives with the collect tap, not with the confirm before it.
    EXPECT_EQ(Data().UserCash(), cash ? 1 : 0);
    EXPECT_EQ(service->GetUserCookSpot(1)->RemainTime(), cash ? spot : spot + 60);
    BackInTheKitchen();
    EXPECT_FALSE(card->IsShowing());

    Commit();
    EXPECT_EQ(Stored("SELECT trigger_count FROM user_trigger_event WHERE trigger_event_id = 901"), "1");
    EXPECT_EQ(Stored("SELECT user_coin || ' ' || current_npc_id FROM user_data"), "30 0");
}

// What a "yes" paid for is kept with its payment when the game stops before the result's card.
TEST_F(TriggerEventPanelTest, APauseOrQuitAfterAPaidYesKeepsThePaymentWithItsOutcome) {
    // What the stop committed: the coins paid, and the cash or the slower spot they bought.
    const auto expectKept = [this](int spot) {
        const std::string kept = Stored("SELECT user_coin || ' ' || user_cash FROM user_data");
        const std::string spotKept = Stored("SELECT remain_time FROM user_cook_spot WHERE spot = 1");
        // Either draw is fine as long as the outcome is stored with the price. Cash gives "30 1";
        // the slower spot gives "30 0" with 60 seconds more on spot 1. A "30 0" with the spot
        // unchanged would mean coins paid for nothing.
        EXPECT_TRUE(kept == "30 1" || (kept == "30 0" && spotKept == std::to_string(spot + 60)))
            << kept << ", spot " << spotKept;
        return kept + " " + spotKept;
    };
    // The quit has to be the last round, as no game is left to go on with after it.
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "paused" : "quit");
        Data().SetUserCoin(80);
        Data().SetUserCash(0);
        Visit(1, 901);
        // After 1.5 seconds the story is in its transition: the coins are paid, but neither a
        // result scene nor a card has appeared.
        ASSERT_EQ(Run("tap " + std::string(kButtons) + "YesButton\nwait 1.5"), "");
        ASSERT_EQ(Panel()->CurrentSceneType(), "TransitionYes");
        // Read before the stop, which applies the drawn outcome early and may add the 60 seconds.
        const int spot = service->GetUserCookSpot(1)->RemainTime();
        if (!pause) {
            Engine::Application::Quit();
            expectKept(spot);
            continue;
        }
        Engine::Application::SetPaused(true);
        const std::string kept = expectKept(spot);
        Engine::Application::SetPaused(false);
        // The story goes on and applies nothing twice.
        ASSERT_EQ(Run("wait 9\ntap " + std::string(kButtons) + "ConfirmButton\nwait 0.5\ntap " + kCollect), "");
        BackInTheKitchen();
        // Equal strings before and after prove that collecting the card did not pay the cash or
        // add the delay a second time.
        Commit();
        EXPECT_EQ(Stored("SELECT user_coin || ' ' || user_cash FROM user_data") + " " +
                      Stored("SELECT remain_time FROM user_cook_spot WHERE spot = 1"),
                  kept);
    }
}

// Ten coins do not reach the price of 50. Visit has already checked that the yes button is shown,
// so it stays visible and just cannot be pressed.
TEST_F(TriggerEventPanelTest, APriceThePlayerCannotPayLeavesOnlyNo) {
    Data().SetUserCoin(10);
    Visit(1, 901);
    EXPECT_FALSE(Panel()->YesButton->interactable());
    EXPECT_TRUE(Active(std::string(kButtons) + "NoButton"));
}

TEST_F(TriggerEventPanelTest, ANoWithoutATransitionSceneGoesStraightToItsResult) {
    Data().SetShopBuyRefreshRemainTime(100);
    Visit(3, 900);
    EXPECT_TRUE(Panel()->NoInputYesContainer->activeSelf());
    EXPECT_EQ(Description(), "The shopkeeper may bring new stock 600 seconds sooner.");
    Answer("NoButton");
    EXPECT_EQ(Panel()->CurrentSceneType(), "ResultNo");
    EXPECT_EQ(Description(), "The next delivery comes 300 seconds later.");
    // Only a yes raises the count, so turning the shopkeeper down leaves it at 0.
    EXPECT_EQ(service->GetUserTriggerEvent(900)->TriggerCount(), 0);
    // Taken as late as possible: the delivery countdown keeps running, and the later check allows
    // one second of drift after the 300 are added.
    const int refresh = Data().ShopBuyRefreshRemainTime();
    ASSERT_EQ(Run("tap " + std::string(kButtons) + "ConfirmButton\nwait 0.5"), "");
    EXPECT_EQ(Views()->TriggerEventResultPanelView->EffectText->text(), "<color=#FF0000>+5m</color>");
    ASSERT_EQ(Run(std::string("tap ") + kCollect), "");
    EXPECT_NEAR(Data().ShopBuyRefreshRemainTime(), refresh + 300, 1) << "the countdown runs on meanwhile";
    BackInTheKitchen();
}

TEST_F(TriggerEventPanelTest, TheReadyPetsTapPlaysItsVideoStoryWithThePetsName) {
    ReopenWith("UPDATE user_customization SET is_unlocked = 1 WHERE customization_id = 1701; UPDATE "
               "user_customization_spot SET customization_id = 1701, remain_pet_wait_time = 0 WHERE "
               "customization_type = 'KitchenPet'; UPDATE user_data SET diner_level = 3, video_event_recover_time = 0");
    // Set after the reopening, which starts the game anew. The skipped video keeps the waits below
    // as short as those of other stories.
    service->SetCheatSkipVideo(true);
    Frame();
    ASSERT_EQ(Run("tap MapView/KitchenContainer/KitchenPet\nwait 5"), "");
    ASSERT_TRUE(Panel()->IsShowing());
    // Both countdowns were stored as 0, so the story itself has started them; the bound leaves
    // room for the seconds that have passed since.
    EXPECT_GE(Data().VideoEventRecoverTime(), 1790);
    EXPECT_TRUE(Panel()->AdsYesContainer->activeSelf());
    EXPECT_GE(service->PetCustomizationSpot()->RemainPetWaitTime(), 1790);
    // The placeholder must be gone and the name of the placed pet, customization 1701, must stand
    // in the text.
    EXPECT_EQ(Description().find("[PET_NAME]"), std::string::npos) << Description();
    EXPECT_NE(Description().find(service->GetOtherText("CustomizationName", 1701)), std::string::npos) << Description();
    // The television of the transition, then the result after the black-out.
    ASSERT_EQ(Run("tap " + std::string(kButtons) + "YesButton\nwait 2"), "");
    EXPECT_TRUE(Active("Canvas/TriggerEventPanelView/Content/KitchenContainer/KitchenTable/Television"));
    ASSERT_EQ(Run("wait 8"), "");
    ASSERT_TRUE(Active(std::string(kButtons) + "ConfirmButton")) << Panel()->CurrentSceneType();
    // The yes is already counted in the result scene, before the card is collected.
    EXPECT_EQ(service->GetUserTriggerEvent(5)->TriggerCount(), 1);
    ASSERT_EQ(Run("tap " + std::string(kButtons) + "ConfirmButton\nwait 0.5\ntap " + kCollect), "");
    BackInTheKitchen();
}

TEST_F(TriggerEventPanelTest, AnFVOutcomeClosesTheStoryBeforeTheCookingResultOpens) {
    // A "yes" to the charity girl's soup kitchen always lands on its FV outcome.
    service->GetTriggerEventOption("Yes1", 2)->SetWeight(-1);
    // Gives the story an unlocked recipe to pick for its scene.
    service->GetUserRecipe(1)->SetIsUnlocked(true);
    Visit(4, 2);
    const auto recipe = Panel()->SceneRecipe();
    ASSERT_NE(recipe, nullptr);
    // Kept as a plain number because the recipe object itself is raised by the outcome, from fv to
    // fv + 20.
    const int fv = recipe->FV();
    Answer("YesButton");
    ASSERT_EQ(Panel()->CurrentSceneType(), "ResultYes2");
    // No wait follows the tap: the story has to be closed and the cooking result open right after
    // it, with no result card in between.
    ASSERT_EQ(Run("tap " + std::string(kButtons) + "ConfirmButton"), "");
    EXPECT_FALSE(Panel()->IsShowing());
    EXPECT_TRUE(Map()->KitchenContainer->activeSelf());
    auto* result = Views()->GachaRecipeResultPanelView.Get();
    ASSERT_TRUE(result->IsShowing());
    ASSERT_EQ(result->GachaRecipeDataList().size(), 1u);
    EXPECT_EQ(result->GachaRecipeDataList()[0].UserRecipe, recipe);
    EXPECT_EQ(recipe->FV(), fv + 20);
}

TEST_F(TriggerEventPanelTest, TheVisitorsButtonPlaysItsStoryOrAsksItsQuiz) {
    // Four seconds carry a story through its intro, or open the quiz.
    const std::string button = "tap Canvas/HUDView/KitchenMenuContainer/KitchenMenuTopContainer/NpcButton\nwait 4";
    // A player past the tutorial; the master chef asks no quiz, so his story plays.
    ReopenWith("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET diner_level = 6");
    service->ForceUpdateCurrentNpc(1);
    ASSERT_EQ(Run("wait 0.5\n" + button), "");
    ASSERT_TRUE(Panel()->IsShowing());
    EXPECT_EQ(Panel()->TitleText->text(), service->GetTriggerEventText("TitleText", 901));
    Panel()->Close();

    // The reporter asks one on a low draw once enough recipes are unlocked.
    Data().SetDinerLevel(4);
    for (int recipe = 1; recipe <= 14; ++recipe) service->GetUserRecipe(recipe)->SetIsUnlocked(true);
    service->ForceUpdateCurrentNpc(2);
    // Replaces the random source for the rest of the test. Zero bytes make the draws low, so the
    // reporter asks the quiz instead of playing a story.
    ZUV::Testing::ScriptedRandom random(std::vector<std::uint8_t>(400, 0));
    ASSERT_EQ(Run("wait 0.5\n" + button), "");
    EXPECT_TRUE(Views()->FoodQuizPanelView->IsShowing());
    EXPECT_FALSE(Panel()->IsShowing());
}

}  // namespace
