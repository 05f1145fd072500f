/*
 * Plays the guest and pet introductions through scripted taps and waits, checking both the panel
 * and the user state it leaves behind. Init stores the guest or the pet at once, before the player
 * answers. The waits are tuned to the typing of the texts: a short one lands in the middle, where
 * the buttons must still be hidden, and a longer one passes its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/business/UserCustomization.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/business/UserData.h"
#include "kitchen/NpcIntroPanelView.h"
#include "kitchen/PetIntroPanelView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

using ZUV::Views::NpcIntroPanelView;
using ZUV::Views::PetIntroPanelView;

// Ends in a slash, so a button name can be appended directly.
constexpr const char* kPetAnswers = "Canvas/PetIntroPanelView/Content/AnswerContainer/";

// The introductions that the diner level-up board opens, opened directly.
class IntroductionPanelTest : public ZuvTest::KitchenFixture {};

TEST_F(IntroductionPanelTest, AGuestWalksInTypesItsGreetingAndStaysAsTheVisitor) {
    auto* panel = Views()->NpcIntroPanelView.Get();
    panel->Show(true);
    // The 4 also selects the texts, as in "Npc4IntroBubbleText".
    panel->Init(4);
    EXPECT_EQ(service->UserData()->CurrentNpcId(), 4);
    EXPECT_EQ(service->UserData()->NpcAppearRemainTime(), 0);
    // Long enough for the bubble to be fully faded in, short enough to catch the greeting half
    // typed. An empty result from Run means that no script line failed.
    ASSERT_EQ(Run("wait 4.5"), "");
    EXPECT_FLOAT_EQ(panel->TopBubble->alpha(), 1);
    const std::string greeting = service->GetUIText("Npc4IntroBubbleText");
    // Typed out, not shown at once; the confirm button waits for the end.
    EXPECT_LT(panel->TopBubbleText->text().size(), greeting.size());
    EXPECT_FALSE(panel->ConfirmButton->activeSelf());
    ASSERT_EQ(Run("wait 5"), "");
    EXPECT_EQ(panel->TopBubbleText->text(), greeting);
    ASSERT_TRUE(panel->ConfirmButton->activeSelf());
    EXPECT_EQ(panel->ConfirmButtonText->text(), service->GetUIText("Npc4ConfirmButtonText"));
    ASSERT_EQ(Run("tap Canvas/NpcIntroPanelView/Content/ConfirmButton\nwait 2"), "");
    EXPECT_FALSE(panel->IsShowing());
    // Closing the panel does not send the guest away.
    EXPECT_EQ(service->UserData()->CurrentNpcId(), 4);
}

TEST_F(IntroductionPanelTest, ThePetIsAdoptedAndARefusalAddsTheStepBeforeFeeding) {
    auto* panel = Views()->PetIntroPanelView.Get();
    panel->Show(true);
    panel->Init();
    // Unlocked and placed on its spot by Init alone, so even a refusal below cannot undo the
    // adoption.
    EXPECT_TRUE(service->GetUserCustomization(1701)->IsUnlocked());
    const auto& spot = *service->GetUserCustomizationSpot("KitchenPet");
    EXPECT_EQ(spot.CustomizationId(), 1701);
    EXPECT_EQ(spot.RemainPetWaitTime(), service->GetCustomization(1701)->PetWaitTime());
    // Taps an answer and checks the step and the bubble's text key, not the translated text. An
    // ASSERT in here leaves the lambda only; the test goes on.
    const auto answer = [&](const std::string& button, int step, const char* bubble) {
        ASSERT_EQ(Run("tap " + std::string(kPetAnswers) + button + "\nwait 1"), "");
        EXPECT_EQ(panel->CurrentStep(), step) << button;
        EXPECT_EQ(panel->CurrentBubbleText(), bubble) << button;
    };
    // The answers wait for the question to be typed out.
    ASSERT_EQ(Run("wait 3.2"), "");
    EXPECT_FALSE(panel->FeedButton->activeSelf());
    ASSERT_EQ(Run("wait 4"), "");
    ASSERT_TRUE(panel->RejectButton->activeSelf());
    // Refusing leads to step 2, where feeding is the answer offered; feeding at once would give
    // step 3.
    answer("RejectButton", 2, "PetStep1NoBubbleText");
    ASSERT_EQ(Run("wait 9"), "");
    ASSERT_TRUE(panel->MustFeedButton->activeSelf());
    answer("MustFeedButton", 3, "PetStep2YesBubbleText");
    ASSERT_EQ(Run("wait 9"), "");
    ASSERT_TRUE(panel->MustPetButton->activeSelf());
    answer("MustPetButton", 4, "PetStep3YesBubbleText");
    // The farewell comes without another tap, and the panel then closes by itself.
    ASSERT_EQ(Run("wait 10"), "");
    EXPECT_EQ(panel->CurrentBubbleText(), "PetFinishBubbleText");
    ASSERT_EQ(Run("wait 8"), "");
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(IntroductionPanelTest, FeedingAtOnceGoesStraightToPetting) {
    auto* panel = Views()->PetIntroPanelView.Get();
    panel->Show(true);
    panel->Init();
    // 8 s is past the 7.2 s after which the refusal test finds its answers. The 10 s after the tap
    // let the bubble move on to the petting question.
    ASSERT_EQ(Run("wait 8\ntap " + std::string(kPetAnswers) + "FeedButton\nwait 10"), "");
    EXPECT_EQ(panel->CurrentStep(), 3);
    EXPECT_EQ(panel->CurrentBubbleText(), "PetStep3BubbleText");
    EXPECT_TRUE(panel->MustPetButton->activeSelf());
}

}  // namespace
