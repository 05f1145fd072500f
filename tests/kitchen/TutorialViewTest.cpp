/*
 * Starts tutorial steps and checks the screens shown for them: typing and continuing a bubble, the
 * step that follows, the back key, and an arrow's place over the kitchen. StartStep brings the
 * chain to a step through the service, Screen finds the view by the step's name, and the Until
 * helpers run the game to a known point of the bubble. Tests then tap or call the view and read
 * the result back from both the service and the screen list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/animation/NpcAnimator.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/GameOverlayView.h"
#include "data/business/UserData.h"
#include "data/business/UserTutorial.h"
#include "data/business/Vocabularies.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/tutorial/TutorialListView.h"
#include "kitchen/tutorial/TutorialView.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;
using ZUV::Views::TutorialView;

// A screen's object carries its step's name, so this prefix plus the name is its full path.
const std::string kList = "Canvas/TutorialListView/";

// The tutorial's layer over the kitchen of a named player, with steps put in place by hand.
class TutorialViewTest : public ZuvTest::KitchenFixture {
protected:
    // Every step before `step` in the chain finished, `step` started and its screen shown.
    void StartStep(const std::string& step) {
        // Relies on the dictionary listing the steps in chain order. Rows from the wanted step
        // onwards keep their state, so starting the first step finishes nothing.
        for (const auto& row : service->UserTutorialDict().Values()) {
            if (row->TutorialName() == step) break;
            row->SetActionType(ZUV::Business::TutorialActionType::Finished);
        }
        ASSERT_TRUE(service->CheckStartTutorial(step)) << step;
        Frame();
    }
    static TutorialView* Screen(const std::string& step) {
        // A destroyed object can still be found by its path until it is really removed, so one
        // marked for destruction counts as gone and gives null, like a path that leads nowhere.
        Engine::GameObject* object = Engine::ScriptDriver::Resolve(kList + step);
        return object && !object->IsDestroyMarked() ? object->GetComponent<TutorialView>() : nullptr;
    }
    // Through the delay and the bubble's pop: the text is being typed.
    void UntilTyping(const TutorialView& view) { Engine::Application::RunFor(view.TutorialStartDelay + 0.5); }
    // Until the typing has ended and continuing is enabled.
    void UntilContinue(const TutorialView& view) { Engine::Application::RunFor(view.TutorialStartDelay + 3); }
    std::size_t ScreenCount() const {
        std::size_t count = 0;
        const Engine::GameObject* list = Views()->TutorialListView->gameObject();
        // Children marked for destruction are left out for the same reason as in Screen; counting
        // them would include screens that are already on their way out.
        for (std::size_t i = 0; i < list->childCount(); ++i) count += list->GetChild(i)->IsDestroyMarked() ? 0 : 1;
        return count;
    }
};

TEST_F(TutorialViewTest, ATapWhileTypingShowsTheWholeTextAndTheNextTapCountsHalfASecondLater) {
    StartStep("PreShopDialog");
    TutorialView* view = Screen("PreShopDialog");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Active(kList + "PreShopDialog/PreStartBlocker"));
    UntilTyping(*view);
    EXPECT_FALSE(Active(kList + "PreShopDialog/PreStartBlocker"));
    EXPECT_EQ(view->NpcNameText->text(), "Chef Marco");
    // Despite its name this is the text part-way through the typing. The first tap fills in the
    // rest at once, which is why the two must differ.
    const std::string whole = view->NpcBubbleText->text();
    ASSERT_EQ(Run("tap " + kList + "PreShopDialog/ContinueButton"), "");
    EXPECT_NE(view->NpcBubbleText->text(), whole);
    // The tap that completes the text does not enable continuing yet.
    EXPECT_FALSE(view->ContinueEnabled());
    // Only 0.3 seconds after the first tap, so the step has to stay started.
    ASSERT_EQ(Run("wait 0.3\ntap " + kList + "PreShopDialog/ContinueButton"), "");
    EXPECT_TRUE(service->IsTutorialStarted("PreShopDialog")) << "too early: the tap is only another completion";
    // Now 0.6 seconds after the first tap but only 0.3 after the second. The step finishes, which
    // shows that the early tap did not start the half second again.
    ASSERT_EQ(Run("wait 0.3\ntap " + kList + "PreShopDialog/ContinueButton"), "");
    EXPECT_TRUE(service->IsTutorialFinished("PreShopDialog"));
    EXPECT_TRUE(service->IsTutorialStarted("ShopButtonArrow"));
}

// One row of the table below. The test name of a case is built from how the row prints, through
// the PrintTo brought in above.
struct ContinueCase {
    const char* name;
    const char* step;
    // What the enabled continue leaves: the steps finished and started, and the screen shown.
    const char* finished;
    const char* started;
    // Looked up by object name, so it can differ from the step whose text the view is showing.
    const char* shown;
};

class TutorialContinueTest : public TutorialViewTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(TutorialContinueTest, AnEnabledContinueActsByTheStep) {
    const ContinueCase& c = GetParam();
    StartStep(c.step);
    TutorialView* view = Screen(c.step);
    ASSERT_NE(view, nullptr);
    // The step's own delay is part of the wait; continuing before it ends would only complete the
    // text.
    UntilContinue(*view);
    ASSERT_TRUE(view->ContinueEnabled());
    view->OnContinueButtonClick();
    // A case may name no finished step, and then this check is left out.
    if (*c.finished) {
        EXPECT_TRUE(service->IsTutorialFinished(c.finished));
    }
    EXPECT_TRUE(service->IsTutorialStarted(c.started));
    Frame();
    ASSERT_NE(Screen(c.shown), nullptr) << c.shown;
    // Exactly one screen: either the view was reused for the next text, or the old one has gone
    // and its follow-up has taken its place.
    EXPECT_EQ(ScreenCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialContinueTest,
    ::testing::Values(
        // One conversation on one screen: the same view goes on with the second text.
        ContinueCase{"IntroDialogChainsOnItsOwnScreen", "IntroDialog", "", "IntroDialog", "IntroDialog"},
        ContinueCase{"AnyOtherStepFinishesAndItsFollowUpShows", "RushCookDialog", "RushCookDialog", "BubbleRushArrow",
                     "BubbleRushArrow"},
        ContinueCase{"MagicPowderDialogLeadsToItsArrow", "MagicPowderDialog", "MagicPowderDialog",
                     "AddMagicPowderArrow", "AddMagicPowderArrow"}),
    ::testing::PrintToStringParamName());

TEST_F(TutorialViewTest, IntroDialogAndIntroDialog2FinishTogetherAtTheEndOfTheConversation) {
    StartStep("IntroDialog");
    TutorialView* view = Screen("IntroDialog");
    UntilContinue(*view);
    view->OnContinueButtonClick();
    // The view changes its step, but its object keeps the name IntroDialog, so the path lookup at
    // the end still uses that name.
    EXPECT_EQ(view->TutorialName(), "IntroDialog2");
    EXPECT_TRUE(view->NpcAnimator->gameObject()->activeSelf()) << "the NPC stays for the second text";
    // The first step stays started while the second text runs; both are finished by the second
    // continue.
    EXPECT_TRUE(service->IsTutorialStarted("IntroDialog"));
    // The second text goes through a wait of the same length before it can be continued.
    UntilContinue(*view);
    std::string shown = view->NpcBubbleText->text();
    std::ranges::replace(shown, '\n', ' ');  // broken where the bubble wraps
    EXPECT_EQ(shown, service->GetTutorialText("IntroDialog2"));
    // Finishing the first step destroys this very screen inside its own handler; the handler goes on.
    view->OnContinueButtonClick();
    // The view is only marked at this point, so the test may still read it. After the frame below
    // it must not be used.
    EXPECT_TRUE(view->gameObject()->IsDestroyMarked());
    EXPECT_TRUE(service->IsTutorialFinished("IntroDialog"));
    EXPECT_TRUE(service->IsTutorialFinished("IntroDialog2"));
    Frame();
    EXPECT_EQ(Screen("IntroDialog"), nullptr);
    ASSERT_NE(Screen("BubbleCookArrow"), nullptr);
}

TEST_F(TutorialViewTest, FinishShopDialogSwitchesTheSceneBackToTheKitchen) {
    StartStep("FinishShopDialog");
    UntilContinue(*Screen("FinishShopDialog"));
    ASSERT_EQ(Run("tap " + kList + "FinishShopDialog/ContinueButton"), "");
    EXPECT_TRUE(service->IsTutorialFinished("FinishShopDialog"));
    // Checks only that the transition has begun; the test does not wait for the kitchen to appear.
    EXPECT_TRUE(Views()->GameOverlayView->TransitionOverlay->activeSelf());
}

TEST_F(TutorialViewTest, MagicPowderDialogBringsUpTheCookPanelsBox) {
    service->UserData()->SetDinerLevel(3);
    // Every step before the magic powder's is done, and the recipe information's too.
    for (const auto& row : service->UserTutorialDict().Values())
        if (row->TutorialName() != "MagicPowderDialog" && row->TutorialName() != "AddMagicPowderArrow")
            row->SetActionType(ZUV::Business::TutorialActionType::Finished);
    // The panel is opened directly on cook spot 1 instead of through the popover, so only the
    // ingredient taps are played.
    Views()->GachaRecipePanelView->Show(true);
    Views()->GachaRecipePanelView->Init(service->GetUserCookSpot(1));
    // One ingredient from the meat row and one from the vegetable row are picked, and the frames
    // after them give the panel time to react before the dialog is looked for.
    ASSERT_EQ(Run("frames 2\ntap " + std::string("Canvas/GachaRecipePanelView/Content/IngredientContainer/"
                                                 "IngredientScrollRect/IngredientRowGrid/MeatRow/ElementGrid/"
                                                 "Ingredient101/IngredientButton\n") +
                  "tap Canvas/GachaRecipePanelView/Content/IngredientContainer/IngredientScrollRect/"
                  "IngredientRowGrid/VegeRow/ElementGrid/Ingredient301/IngredientButton\nframes 15"),
              "");
    const auto* box = Views()->GachaRecipePanelView->MagicPowderRect.Get();
    ASSERT_TRUE(service->IsTutorialStarted("MagicPowderDialog"));
    EXPECT_EQ(box->anchoredPosition().y, -440) << "down until the dialog is continued";
    UntilContinue(*Screen("MagicPowderDialog"));
    // The 15 frames after the tap cover the box's move from -440 up to 0.
    ASSERT_EQ(Run("tap " + kList + "MagicPowderDialog/ContinueButton\nframes 15"), "");
    EXPECT_EQ(box->anchoredPosition().y, 0);
    EXPECT_TRUE(service->IsTutorialStarted("AddMagicPowderArrow"));
}

TEST_F(TutorialViewTest, TwoStartedStepsEachGetAScreenAndFinishingEitherRemovesBoth) {
    StartStep("PreShopDialog");
    // Changing the row's state is enough to bring up a second screen: the count is read with no
    // frame in between.
    service->GetUserTutorial("ToolFinishDialog")->SetActionType(ZUV::Business::TutorialActionType::Started);
    ASSERT_EQ(ScreenCount(), 2u);
    // Finishing one step clears the whole list, including the screen of the other step, whose
    // state in the service is untouched.
    service->CheckFinishTutorial("ToolFinishDialog");
    Frame();
    EXPECT_EQ(ScreenCount(), 0u);
    EXPECT_TRUE(service->IsTutorialStarted("PreShopDialog")) << "only the screens go";
}

TEST_F(TutorialViewTest, AStepWithoutAScreenOnlyWarnsAndTheChainGoesOn) {
    // The row is made by hand and handed straight to the list view, since the service's own
    // dictionary is not involved in this check.
    auto row = std::make_shared<ZUV::Business::UserTutorial>();
    row->SetTutorialName("NotAStep");
    row->SetActionType(ZUV::Business::TutorialActionType::Started);
    Views()->TutorialListView->UpdateTutorial(*row);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "tutorial screen not found: NotAStep"));
    EXPECT_EQ(ScreenCount(), 0u);
    // A real step is started afterwards to show that the unknown name has not stopped the list
    // from making screens.
    StartStep("IntroDialog");
    EXPECT_NE(Screen("IntroDialog"), nullptr);
}

TEST_F(TutorialViewTest, TheBackKeyContinuesABubbleAndOpensTheQuitDialogOverAnArrow) {
    StartStep("RushCookDialog");
    TutorialView* view = Screen("RushCookDialog");
    UntilContinue(*view);
    // Over a bubble that can be continued, the back key does what the continue button does, so the
    // step finishes and no quit dialog opens.
    ASSERT_EQ(Run("back"), "");
    EXPECT_TRUE(service->IsTutorialFinished("RushCookDialog"));
    EXPECT_FALSE(Views()->QuitGamePanelView->IsShowing());

    Frame();
    // Moves the chain on through the service, without taps, until the shop button's arrow is the
    // step on screen.
    service->CheckFinishTutorial("BubbleRushArrow");
    service->CheckStartTutorial("BubbleCollectArrow");
    service->CheckFinishTutorial("BubbleCollectArrow");
    service->CheckFinishTutorial("PreShopDialog");  // its follow-up, the shop button's arrow, has no bubble
    Frame();
    ASSERT_NE(Screen("ShopButtonArrow"), nullptr);
    ASSERT_EQ(Run("back"), "");
    EXPECT_TRUE(Views()->QuitGamePanelView->IsShowing());
    // The back key opens the dialog over the arrow and leaves the step itself as it was.
    EXPECT_TRUE(service->IsTutorialStarted("ShopButtonArrow"));
}

// The popover steps stand their bubble on the popover row and their hand on the popover's button.
TEST_F(TutorialViewTest, TheCookArrowStandsAtTheCookSpotsPopover) {
    StartStep("BubbleCookArrow");
    TutorialView* view = Screen("BubbleCookArrow");
    // By half a second after the start delay the hand has to be fully faded in, which the alpha of
    // 1 below checks.
    Engine::Application::RunFor(view->TutorialStartDelay + 0.5);
    const auto* grid = Engine::UI::RectTransform::Of(Views()->HUDView->CookSpotPopoverGrid.Get());
    EXPECT_NEAR(view->PanelRect->ScreenRect().y, grid->ScreenRect().y, 1);
    ASSERT_EQ(view->TutorialHandList.size(), 1u);
    EXPECT_EQ(view->TutorialHandList[0]->color().a, 1);
    const auto hand = Engine::UI::RectTransform::Of(view->TutorialHandList[0]->gameObject())->ScreenRect();
    const auto target = Engine::UI::RectTransform::Of(
        Engine::ScriptDriver::Resolve(PopoverPath(1) + "/UnlockedContainer/AvailableContainer"))->ScreenRect();
    // Measured from centre to centre in screen coordinates. An offset of 60 by 60 gives about 85
    // and passes; 80 by 80 gives about 113 and fails.
    const Engine::Vector2 gap{hand.Center().x - target.Center().x, hand.Center().y - target.Center().y};
    EXPECT_LT(std::hypot(gap.x, gap.y), 100) << "the hand points at the button";
    // Its taps reach the popover beneath: the cook panel opens.
    ASSERT_EQ(Run("tap " + PopoverPath(1) + "/UnlockedContainer/AvailableContainer\nwait 1.5"), "");
    EXPECT_TRUE(Views()->GachaRecipePanelView->IsShowing());
    EXPECT_TRUE(service->IsTutorialFinished("BubbleCookArrow"));
}

}  // namespace
