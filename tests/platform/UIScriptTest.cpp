/*
 * Runs short text scripts through ScriptDriver against a small scene and checks their result,
 * their error text and what they did to the scene. The fixture registers a builder for MainScene,
 * loads it and runs a frame; Run() then hands a script to the driver, whose commands act as
 * pointer and key input. Effects are read back from the clicks vector, the two counting components
 * and the widgets.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/Camera.h"
#include "tests/platform/UIFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using ZuvTest::PrintTo;

class BackWatcher : public Component {
public:
    void Update() override {
        // GetKeyUp holds for a single frame, so polling it in every Update counts each release
        // once.
        if (Input::GetKeyUp(KeyCode::Escape)) ++backs;
    }
    int backs = 0;
};

class Tapped : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++taps; }
    int taps = 0;
};

// MainScene/Canvas holds: Button, Covered (under Cover), Hidden (inactive), Name (an input
// field with a label), List (a scroll view); the world has a tappable Spot.
class UIScriptTest : public ZuvTest::UIFixture {
protected:
    // The builder overwrites the inherited eventSystem and canvas and sets watcher and tapped, so
    // these point into the loaded scene and not at the objects it replaced. It captures this and
    // may run only while the fixture lives.
    UIScriptTest() {
        SceneManager::Register("MainScene", [this] {
            eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            canvas = MakeCanvas("Canvas", 0);
            MakeButton("Button", canvas, -300, 600);
            MakeButton("Covered", canvas, 300, 600);
            // A later sibling that is larger than the button: it takes the pointer over all of
            // Covered but has no click handler.
            MakeBox("Cover", canvas, 300, 600, 300, 300);
            MakeButton("Hidden", canvas, 0, 0)->gameObject()->SetActive(false);
            GameObject* name = MakeBox("Name", canvas, 0, 300, 400, 80);
            auto* field = name->AddComponent<InputField>();
            field->SetTextComponent(MakeBox("Text", name, 0, 0, 400, 80, false)->AddComponent<Text>());
            GameObject* list = MakeBox("List", canvas, 0, -400, 400, 400);
            list->AddComponent<ScrollRect>()->SetContent(RectTransform::Of(MakeBox("Content", list, 0, -800, 400, 2000, false)));
            watcher = canvas->AddComponent<BackWatcher>();
            GameObject* eye = GameObject::Create("Main Camera");
            eye->SetTag("MainCamera");
            eye->AddComponent<Camera>()->SetOrthographicSize(9.6f);
            GameObject* spot = GameObject::Create("Spot");
            // At 100 pixels a unit this is 300 left of and 700 below the centre, clear of every
            // widget on the canvas.
            spot->transform()->SetLocalPosition({-3, -7, 0});
            spot->AddComponent<BoxCollider2D>();
            tapped = spot->AddComponent<Tapped>();
        });
        SceneManager::LoadNow("MainScene");  // replaces the fixture's own canvas and event system
        Frame();
    }

    // Returns 0 when the script passes and 1 when a command fails. The stream is emptied first, so
    // errors holds the messages of the latest run only.
    int Run(const std::string& script) {
        errors.str("");
        return driver.RunText(script, "s.txt", errors);
    }

    ScriptDriver driver;
    std::ostringstream errors;
    BackWatcher* watcher = nullptr;
    Tapped* tapped = nullptr;
};

struct TapCase {
    const char* name;
    const char* script;
    const char* error;
};

class UIScriptFailureTest : public UIScriptTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(UIScriptFailureTest, FailsLikeAFingerWould) {
    EXPECT_EQ(Run(GetParam().script), 1);
    EXPECT_EQ(errors.str(), GetParam().error);
    EXPECT_TRUE(clicks.empty());
}

// Messages begin with the script name and the line that failed, hence 2 for Missing, whose first
// command passes. They repeat the path as the script wrote it, with or without the scene name.
INSTANTIATE_TEST_SUITE_P(
    Taps, UIScriptFailureTest,
    ::testing::Values(TapCase{"Covered", "tap MainScene/Canvas/Covered\n", "s.txt:1: MainScene/Canvas/Covered is covered by Canvas/Cover\n"},
                      TapCase{"Inactive", "tap Canvas/Hidden\n", "s.txt:1: Canvas/Hidden is inactive\n"},
                      TapCase{"Missing", "frames 1\ntap Canvas/Nope\n", "s.txt:2: no object at Canvas/Nope\n"},
                      TapCase{"PressCovered", "press Canvas/Covered\n", "s.txt:1: Canvas/Covered is covered by Canvas/Cover\n"},
                      TapCase{"NotFocused", "expect Canvas/Name focused\n", "s.txt:1: Canvas/Name is not focused\n"},
                      TapCase{"WrongText", "expect Canvas/Name text \"Ann\"\n", "s.txt:1: Canvas/Name has text \"\"\n"},
                      TapCase{"TypeIntoAButton", "type Canvas/Button \"x\"\n", "s.txt:1: Canvas/Button is no input field\n"},
                      TapCase{"BadDrag", "drag 1 up 0.5\n", "s.txt:1: not a drag: 1 up 0.5 (0 to 86400 seconds)\n"},
                      TapCase{"DragOfDays", "drag 0 0 100000\n", "s.txt:1: not a drag: 0 0 100000 (0 to 86400 seconds)\n"}),
    ::testing::PrintToStringParamName());

TEST_F(UIScriptTest, TapClicksThroughTheEventSystemAndTapAtNeverFailsForCover) {
    // The point 840, 1560 is the centre of Cover, so tapat succeeds there without a click, whereas
    // tap on Covered would fail; 240, 1560 is the centre of Button. The frame count is one from
    // the fixture plus two for each of the three taps.
    EXPECT_EQ(Run("tap MainScene/Canvas/Button\ntapat 840 1560\ntapat 240 1560\n"), 0) << errors.str();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button", "Button"}));
    EXPECT_EQ(Engine::Time::frameCount, 1 + 6);
}

TEST_F(UIScriptTest, TapReachesAWorldObjectThroughTheMainCamera) {
    EXPECT_EQ(Run("tap Spot\n"), 0) << errors.str();
    EXPECT_EQ(tapped->taps, 1);
}

TEST_F(UIScriptTest, TypeFocusesTheFieldAndTheTextCanBeExpected) {
    EXPECT_EQ(Run("type Canvas/Name \"Chef Ana\"\nexpect Canvas/Name focused\nexpect Canvas/Name text \"Chef Ana\"\n"
                  "expect Canvas/Name/Text text \"Chef Ana\"\ntap Canvas/Button\n"),
              0)
        << errors.str();
    // The tap on the button at the end of the first script took the focus away from the field.
    EXPECT_EQ(Run("expect Canvas/Name focused\n"), 1);
}

TEST_F(UIScriptTest, BackPressesAndReleasesTheBackKey) {
    EXPECT_EQ(Run("back\nback\n"), 0);
    // Two counts require each back to have its release in a frame of its own.
    EXPECT_EQ(watcher->backs, 2);
}

TEST_F(UIScriptTest, PressDragReleaseScrollsTheList) {
    EXPECT_EQ(Run("press Canvas/List\ndrag 0 300 0.2\nrelease\n"), 0) << errors.str();
    // Only a lower bound: the start of the drag may cost some of the 300 pixels, and inertia, left
    // on here, may add to them.
    EXPECT_GT(RectTransform::Of(ScriptDriver::Resolve("Canvas/List/Content"))->anchoredPosition().y, -800 + 250);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
