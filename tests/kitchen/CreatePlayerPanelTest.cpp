/*
 * Drives the player creation panel through scripted taps and typing on a started game, then checks
 * the panel, the tracked events and the rows in the user database. A shared fixture starts the
 * game, records events and waits until the loading screen is gone; the test bodies then run short
 * scripts whose returned text is empty when every step held. Database checks come after a commit
 * or a quit, while checks on the live objects need neither. Two parameterised suites build on the
 * fixture, one for typed names and one for the tutorial skip buttons.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "kitchen/CreatePlayerPanelView.h"
#include "platform/GameObject.h"
#include "platform/ScriptDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/TrackEventService.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/DebugBuild.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;
using ZUV::Views::CreatePlayerPanelView;

const std::string kStep1 = "Canvas/CreatePlayerPanelView/Content/Step1Container/";
const std::string kStep2 = "Canvas/CreatePlayerPanelView/Content/Step2Container/";
const std::string kNameField = kStep2 + "PlayerNameContainer/PlayerNameText";

// A new player on the real start-up, with the loading screen gone and the creation panel up.
class CreatePlayerPanelTest : public ZuvTest::UserServiceFixture {
protected:
    // The base set-up must come first, as it provides the services the sink is attached to. Events
    // sent before the sink is in place are not recorded.
    void SetUp() override {
        UserServiceFixture::SetUp();
        Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink(
            [this](const std::string& name, const std::string* value) {
                // Copies the text, so the record does not depend on the pointer after the callback
                // returns. A null value becomes nullopt, which stays distinct from an empty
                // string.
                events.emplace_back(name, value ? std::optional<std::string>(*value) : std::nullopt);
            });
        WaitForKitchen();
    }
    // Also called after a restart, because panel is a raw pointer into the running game and has to
    // be fetched again from the new view manager.
    void WaitForKitchen() {
        WaitForServerTime();
        // Gives up after 300 frames without failing by itself; a panel that is not up shows in the
        // checks that follow.
        for (int i = 0; i < 300 && Root()->ViewManager->LoadingScreenView; ++i) Frame();
        panel = Root()->ViewManager->CreatePlayerPanelView.Get();
    }
    // A fresh driver runs the script on each call, and its error text is returned, so callers
    // compare with "" and a failure prints what went wrong.
    std::string Run(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "create.txt", errors);
        return errors.str();
    }
    // An object that cannot be found counts as inactive, just like one hidden by itself or by a
    // parent.
    bool Active(const std::string& path) {
        const Engine::GameObject* object = Engine::ScriptDriver::Resolve(path);
        return object && object->activeInHierarchy();
    }
    // Gender, Next, and the walk-in until the name field has the focus.
    std::string ChooseAndWalkIn(const std::string& gender) {
        return Run("wait 1.5\ntap " + kStep1 + gender + "Button\ntap " + kStep1 + "NextButton\nwait 5\nexpect " +
                   kNameField + " focused\n");
    }
    // Keeps the events whose name starts with "create_", in the order sent. A value is appended
    // after an equals sign: create_001_choosegender with "1" becomes "create_001_choosegender=1",
    // while create_002_next has no value and stays bare.
    std::vector<std::string> CreateEvents() const {
        std::vector<std::string> found;
        for (const auto& [name, value] : events)
            if (name.rfind("create_", 0) == 0) found.push_back(name + (value ? "=" + *value : ""));
        return found;
    }

    CreatePlayerPanelView* panel = nullptr;
    std::vector<std::pair<std::string, std::optional<std::string>>> events;
};

TEST_F(CreatePlayerPanelTest, TheChoiceCanChangeUntilNextAndTheTrimmedNameIsStoredAtTheConfirmation) {
    ASSERT_TRUE(panel->IsShowing());
    ASSERT_EQ(Run("wait 1.5\ntap " + kStep1 + "MaleButton\ntap " + kStep1 + "FemaleButton"), "");
    EXPECT_EQ(panel->MaleButtonBackground->sprite().name, "button_white");
    EXPECT_EQ(panel->FemaleButtonBackground->sprite().name, "button_select");
    // The skip button is gone once a gender has been chosen; the skip tests therefore tap it
    // without choosing one.
    EXPECT_FALSE(Active(kStep1 + "SkipAllTutorialButton"));
    ASSERT_EQ(Run("tap " + kStep1 + "NextButton\nwait 5\nexpect " + kNameField + " focused\n"), "");
    // The female head is on before anything else is stored.
    Commit();
    EXPECT_EQ(Stored("SELECT customization_id FROM user_customization_spot WHERE customization_type = 'PlayerHead'"),
              "102");
    // The name is still empty in the database at this point, though the head is already stored.
    EXPECT_EQ(Stored("SELECT name FROM user_data"), "");

    ASSERT_EQ(Run("type " + kNameField + " \"  Ana Lee  \"\ntap " + kStep2 + "ConfirmNameButton\nwait 1\n"), "");
    EXPECT_EQ(panel->ConfirmBubbleText->text(), "Hello, Ana Lee!");
    // Read before the final confirmation, so that a charge for the head would show as a
    // difference.
    const int gems = service->UserData()->UserGem();
    ASSERT_EQ(Run("tap " + kStep2 + "ConfirmPlayerButton\nwait 2\n"), "");
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_TRUE(service->IsTutorialStarted("IntroDialog"));
    EXPECT_EQ(service->UserData()->UserGem(), gems) << "the head is unlocked for free";
    // Both gender taps are tracked, male as 1 and then female as 0, so changing the choice adds an
    // event and does not replace the first.
    EXPECT_EQ(CreateEvents(), (std::vector<std::string>{"create_001_choosegender=1", "create_001_choosegender=0",
                                                         "create_002_next", "create_003_confirmname", "create_004_go"}));
    Engine::Application::Quit();
    EXPECT_EQ(Stored("SELECT name || ':' || gender FROM user_data"), "Ana Lee:Female");
    EXPECT_EQ(Stored("SELECT is_unlocked FROM user_customization WHERE customization_id = 102"), "1");
}

struct NameCase {
    const char* name;
    // A std::string, since one case builds three million characters at run time.
    std::string typed;
    bool confirmable;
    std::string stored;  // the name the confirmation keeps
};

class CreatePlayerNameTest : public CreatePlayerPanelTest, public ::testing::WithParamInterface<NameCase> {};

// A blank name cannot be confirmed; any other is kept trimmed, within the field's length and as
// valid UTF-8, and fits its bubble.
TEST_P(CreatePlayerNameTest, OnlyABlankNameIsRefused) {
    const NameCase& name = GetParam();
    ASSERT_EQ(ChooseAndWalkIn("Male"), "");
    ASSERT_EQ(Run("type " + kNameField + " \"" + name.typed + "\"\n"), "");
    // The button's visibility follows the typed text before anything is tapped.
    EXPECT_EQ(Active(kStep2 + "ConfirmNameButton"), name.confirmable);
    if (!name.confirmable) {
        // The hidden button cannot be tapped, so the handler is called directly to show that it
        // refuses a blank name too.
        panel->OnConfirmNameButtonClick();
        EXPECT_TRUE(Active(kStep2 + "PlayerNameContainer")) << "a blank name is never confirmed";
        return;
    }
    ASSERT_EQ(Run("tap " + kStep2 + "ConfirmNameButton\nwait 1\ntap " + kStep2 + "ConfirmPlayerButton\nwait 2\n"), "");
    EXPECT_EQ(service->UserData()->Name(), name.stored);
    const Engine::UI::Text* bubble = panel->ConfirmBubbleText.Get();
    EXPECT_NE(bubble->text().find(name.stored), std::string::npos);
    // Compares the height the wrapped text needs with the height of its box, which matters most
    // for the 24-character names.
    EXPECT_LE(bubble->preferredHeight(), Engine::UI::RectTransform::Of(bubble->gameObject())->rect().height)
        << "the greeting stays inside its bubble";
}

// Long names are cut to 24 characters: "Bartholomew Maximilian F" is 11 + 1 + 10 + 1 + 1. In the
// invalid case the lone lead byte C3, the byte FF and the unfinished E2 82 are dropped, while 28,
// a plain "(", stays, giving "Ana( Lee".
INSTANTIATE_TEST_SUITE_P(
    Cases, CreatePlayerNameTest,
    ::testing::Values(NameCase{"OnlySpaces", "     ", false, ""}, NameCase{"Empty", "", false, ""},
                      NameCase{"Emoji", "Chef \xF0\x9F\x8D\xB3\xF0\x9F\x98\x8A", true,
                               "Chef \xF0\x9F\x8D\xB3\xF0\x9F\x98\x8A"},
                      NameCase{"VeryLong", "Bartholomew Maximilian Fitzgerald the Third of Lower Wobbleton", true,
                               "Bartholomew Maximilian F"},
                      NameCase{"ThreeMillionCharacters", std::string(3000000, 'a'), true, std::string(24, 'a')},
                      NameCase{"InvalidUtf8", "Ana\xC3\x28\xFF Lee\xE2\x82", true, "Ana( Lee"}),
    ::testing::PrintToStringParamName());

// The script stops two seconds into the walk-in, before a name can be confirmed. The male head,
// 106, survives the restart, but with the name still empty the panel opens again and the intro has
// not started.
TEST_F(CreatePlayerPanelTest, AQuitDuringTheWalkInKeepsTheHeadAndOpensThePanelAgain) {
    ASSERT_EQ(Run("wait 1.5\ntap " + kStep1 + "MaleButton\ntap " + kStep1 + "NextButton\nwait 2\n"), "");
    RestartLoaded();
    WaitForKitchen();
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(service->GetUserCustomizationSpot("PlayerHead")->CustomizationId(), 106);
    EXPECT_EQ(service->UserData()->Name(), "");
    EXPECT_FALSE(service->IsTutorialStarted("IntroDialog"));
}

TEST_F(CreatePlayerPanelTest, TheBackKeyOpensTheQuitDialog) {
    ASSERT_EQ(Run("wait 1.5\nback\n"), "");
    // The dialog opens while the creation panel stays up beneath it.
    EXPECT_TRUE(Root()->ViewManager->QuitGamePanelView->IsShowing());
    EXPECT_TRUE(panel->IsShowing());
}

struct SkipCase {
    const char* name;
    const char* button;
    const char* lastFinished;  // every step up to it is finished, none after it
};

class CreatePlayerSkipTest : public CreatePlayerPanelTest, public ::testing::WithParamInterface<SkipCase> {};

// The developer skips of a debug build with cheats on, as the installed settings have it.
TEST_P(CreatePlayerSkipTest, NamesTheCheatingPlayerAndFinishesTheTutorial) {
    ZUV_SKIP_WITHOUT_CHEATS();
    const SkipCase& skip = GetParam();
    ASSERT_EQ(Run("wait 1.5\ntap " + kStep1 + skip.button + "\nwait 0.5\n"), "");
    EXPECT_FALSE(panel->IsShowing());
    Engine::Application::Quit();
    // No gender was tapped and no name typed, so these are the values a skip fills in.
    EXPECT_EQ(Stored("SELECT name || ':' || gender FROM user_data"), "Player:Female");
    EXPECT_EQ(Stored("SELECT used_cheat FROM user_stats"), "1");
    EXPECT_EQ(Stored("SELECT is_unlocked FROM user_customization WHERE customization_id = 102"), "1");
    EXPECT_EQ(Stored("SELECT tutorial_name FROM user_tutorial WHERE action_type = 'Finished' ORDER BY user_tutorial_id "
                     "DESC LIMIT 1"),
              skip.lastFinished);
    // Finished exactly up to that step, in chain order.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_tutorial WHERE (action_type = 'Finished') != (user_tutorial_id <= "
                     "(SELECT user_tutorial_id FROM user_tutorial WHERE tutorial_name = '" +
                     std::string(skip.lastFinished) + "'))"),
              "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, CreatePlayerSkipTest,
                         ::testing::Values(SkipCase{"Init", "SkipInitTutorialButton", "FinishDialog"},
                                           SkipCase{"All", "SkipAllTutorialButton", "EventGuidePanel"}),
                         ::testing::PrintToStringParamName());

}  // namespace
