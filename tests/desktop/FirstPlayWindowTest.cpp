/*
 * Plays a new player's first session in the window by script, from creating the character through
 * the cooking tutorial to buying a tool, once per language. It stops at chosen moments to check
 * that the labels fit and to take a screenshot. It is one continuous game: every script starts
 * where the last one ended, so a changed wait or part shifts all that follows. Play returns the
 * driver's errors, and each step must return none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

#include "core/views/ViewManager.h"
#include "kitchen/CreatePlayerPanelView.h"
#include "kitchen/HUDView.h"
#include "kitchen/tutorial/TutorialListView.h"
#include "menus/BuyToolPanelView.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/ToolPanelView.h"
#include "platform/GameObject.h"
#include "platform/ScriptDriver.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/desktop/WindowGameFixture.h"
#include "tests/support/FirstPlayScript.h"
#include "tests/support/ToolSteps.h"

namespace {

// The first play in the window, in each language given: the player creation, the cook spot's
// typed bubble with its hand, and the kitchen the play ends in.
class FirstPlayWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor so that it is in place before the fixture's SetUp runs.
    FirstPlayWindowTest() { newPlayer = true; }
    std::string Play(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "first_play.txt", errors);
        return errors.str();
    }
    // Every shown label under `root` fits its box.
    void ExpectLabelsFit(const Engine::GameObject* root) {
        // Unlike its caller's screenshots, this also takes in whatever the component search
        // returns without asking if it is active; only empty texts are passed over. Width is
        // judged for single lines alone, since a wrapped text gives 0 and is held to its height.
        for (const Engine::UI::Text* text : root->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->text().empty()) continue;
            const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
            EXPECT_LE(text->preferredHeight(), box.height) << GetParam() << " " << text->gameObject()->name();
            EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
                << GetParam() << " " << text->gameObject()->name() << ": " << text->text();
        }
    }
    void ShootAs(const std::string& what) {
        std::string name = what + "-" + GetParam() + ".png";
        // Turns "create-player-EN.png" into "create-player-en.png". The character is taken as
        // unsigned because std::tolower is undefined for negative values other than EOF.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        Shoot(name);
    }
};

TEST_P(FirstPlayWindowTest, TheFirstPlayFitsTheWindow) {
    service->SetCurrentLanguage(GetParam());
    auto* views = Root()->ViewManager.Get();
    // Both views were already built when the language changed, so each is refreshed by hand.
    views->CreatePlayerPanelView->RefreshLanguage();
    views->HUDView->RefreshLanguage();
    const std::string step2 = "Canvas/CreatePlayerPanelView/Content/Step2Container/";
    // The name is long on purpose for the label check, and holds a space and a character of four
    // UTF-8 bytes. The quotes keep it together as one argument of the type command.
    ASSERT_EQ(Play("wait 8\ntap Canvas/CreatePlayerPanelView/Content/Step1Container/FemaleButton\n"
                   "tap Canvas/CreatePlayerPanelView/Content/Step1Container/NextButton\nwait 5\n"
                   "type " + step2 + "PlayerNameContainer/PlayerNameText \"Bartholomew Maximilian \xF0\x9F\x8D\xB3\"\n"
                   "tap " + step2 + "ConfirmNameButton\nwait 1\n"),
              "");
    ExpectLabelsFit(views->CreatePlayerPanelView->gameObject());
    ShootAs("create-player");

    // Parts takes a first and a last part; the same name twice plays just that one. The wait after
    // it lets the bubble type its text before it is measured.
    ASSERT_EQ(Play("tap " + step2 + "ConfirmPlayerButton\nwait 1\n" + ZuvTest::FirstPlayScript::Parts("intro", "intro") +
                   "wait 1.5\n"),
              "");
    const Engine::GameObject* bubble = Engine::ScriptDriver::Resolve("Canvas/TutorialListView/BubbleCookArrow");
    ASSERT_NE(bubble, nullptr);
    ExpectLabelsFit(bubble);
    ShootAs("tutorial-cook-bubble");

    // Carries on from the intro, from the cook part through to the challenge part, which ends the
    // first play.
    ASSERT_EQ(Play(ZuvTest::FirstPlayScript::Parts("cook", "challenge")), "");
    ExpectLabelsFit(views->HUDView->gameObject());
    ShootAs("kitchen-after-first-play");

    // Later in the play, at diner level 4, the tutorial leads to the pot.
    ZuvTest::MeetTheToolSteps(*service, *views);
    // Picks parts from the tool steps instead of the first play's own script. The ranges below
    // follow on from each other, "levelup" to "tooltype", then "toolelement", then "toolbuy" to
    // "toolfinish", and the pauses between them are where the screens are checked.
    const auto tools = [](const char* first, const char* last) {
        return ZuvTest::FirstPlayScript::Parts(first, last, ZuvTest::FirstPlayScript::kToolSteps);
    };
    // No tap here, only time for the level-up board to appear after the tool steps were prepared.
    ASSERT_EQ(Play("wait 10\n"), "");
    ExpectLabelsFit(views->DinerLevelUpPanelView->gameObject());
    ShootAs("level-up-board");
    ASSERT_EQ(Play(tools("levelup", "tooltype") + "wait 0.5\n"), "");
    ExpectLabelsFit(views->ToolPanelView->gameObject());
    ShootAs("tutorial-tool-tab");
    ASSERT_EQ(Play(tools("toolelement", "toolelement") + "wait 0.5\n"), "");
    ExpectLabelsFit(views->BuyToolPanelView->gameObject());
    ShootAs("tutorial-buy-tool");
    ASSERT_EQ(Play(tools("toolbuy", "toolfinish")), "");
    ShootAs("kitchen-after-tool-steps");
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstPlayWindowTest, ::testing::Values("EN", "KR"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
