/*
 * Plays the overlay's transitions, blocker and info bubbles frame by frame on the fixture's clock.
 * A transition covers the screen, runs its callback and then clears the screen again; the tests
 * check when that happens, what is visible at that moment and which taps get through. The fixture
 * puts a button beneath the overlay, and clicks records the names of the buttons that were hit.
 * One parameterised suite runs the sequences both at normal speed and with game time stopped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/dialogs/PopupLayout.h"
#include "core/views/Atlas.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/services/SceneService.h"
#include "core/views/ViewManager.h"
#include "app/ViewPrefabs.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/UIFixture.h"

namespace {

using ZUV::Views::GameOverlayView;

// One frame of the fixture's clock.
constexpr double kFrame = 0.02;

class GameOverlayTest : public ZuvTest::UIFixture {
protected:
    GameOverlayTest() {
        Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
        ZUV::RegisterViewPrefabs();
        auto* manager = Engine::GameObject::Create("ViewManager")->AddComponent<ZUV::Managers::ViewManager>();
        Tavlek::RegisterSceneService(manager);
        auto* atlas = Engine::GameObject::Create("UIAtlas")->AddComponent<Atlas>();
        atlas->AtlasTextureList = {"UI"};
        // Called by hand, after the texture list has been filled and before the manager is given
        // the atlas.
        atlas->Awake();
        manager->UIAtlas = atlas;
        beneath = MakeButton("Beneath", canvas);
        overlay = ZUV::PlaceScreen<GameOverlayView>(canvas);
        overlay->Init();
    }
    void TearDown() override {
        // The time scale is static and would otherwise stay at 0 for later tests. TearDown also
        // runs after a failed assertion, so the reset can't be skipped.
        Engine::Time::timeScale = 1;
        UIFixture::TearDown();
    }

    // Tells whether the transition object is active, not how opaque its layers are; the alphas are
    // checked separately.
    bool Covering() const { return overlay->TransitionOverlay->activeSelf(); }

    Engine::UI::Button* beneath;
    GameOverlayView* overlay;
};

// One transition with its expected times, in seconds after the start. A callbackAt of 0 means that
// the callback comes with the call itself or within the first frame.
struct SequenceCase {
    const char* name;
    std::function<void(GameOverlayView*, GameOverlayView::Callback)> show;
    double callbackAt;
    double endsAt;
    double timeScale;
};

// Also supplies the test names through PrintToStringParamName, so it may write only letters,
// digits and underscores, and the suffix is needed to keep the paused twin's name unique.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name << (c.timeScale == 0 ? "Paused" : ""); }

class OverlaySequenceTest : public GameOverlayTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(OverlaySequenceTest, CallsBackWhenCoveredAndHidesAtItsEnd) {
    const SequenceCase& c = GetParam();
    Engine::Time::timeScale = c.timeScale;
    const double start = Now();
    std::vector<double> calls;
    c.show(overlay, [&] { calls.push_back(Now() - start); });
    EXPECT_TRUE(Covering());

    // For a callback at 0 there is no earlier frame to look at.
    if (c.callbackAt > 0) {
        RunUntil(start, c.callbackAt - kFrame);
        EXPECT_TRUE(calls.empty());
    }
    RunUntil(start, c.callbackAt + kFrame);
    ASSERT_EQ(calls.size(), 1u);
    // Events fall on frames, so a time between two frames is met late: 0.755 s is reached on the
    // 38th frame, at 0.76 s.
    EXPECT_NEAR(calls[0], c.callbackAt, kFrame + 1e-6);
    RunUntil(start, c.endsAt - kFrame);
    // One frame before its end a sequence still covers the screen. MagicPowder ends with its
    // callback, both at 2.15 s, so it has already cleared by now.
    EXPECT_EQ(Covering(), c.endsAt > c.callbackAt);

    RunUntil(start, c.endsAt + 2 * kFrame);
    EXPECT_FALSE(Covering());
    // The layers must be transparent as well as inactive, or the next transition would start with
    // an old one showing.
    for (auto* layer : {overlay->FadeOutOverlay.Get(), overlay->MagicPowderOverlay.Get(), overlay->SwitchSceneOverlay.Get()})
        EXPECT_EQ(layer->alpha(), 0);
    // Counted again at the end to catch a second, late call.
    EXPECT_EQ(calls.size(), 1u);
}

// Gives the seven sequences twice, first at time scale 1 and then at 0. The lambdas take the
// overlay as an argument because the cases are built before any fixture exists.
std::vector<SequenceCase> SequenceCases() {
    using Cb = GameOverlayView::Callback;
    const std::vector<SequenceCase> base = {
        {"FastBlackOut", [](GameOverlayView* o, Cb cb) { o->ShowFastBlackOutOverlay(cb); }, 0.2, 0.6, 1},
        {"BlackOut", [](GameOverlayView* o, Cb cb) { o->ShowBlackOutOverlay(cb); }, 0.5, 1.1, 1},
        {"WhiteOut", [](GameOverlayView* o, Cb cb) { o->ShowWhiteOutOverlay(cb); }, 0.5, 1.0, 1},
        {"FastWhiteOut", [](GameOverlayView* o, Cb cb) { o->ShowFastWhiteOutOverlay(cb); }, 0, 1.4, 1},
        {"CollectRecipe", [](GameOverlayView* o, Cb cb) { o->ShowCollectRecipeOverlay(cb); }, 1.0, 1.3, 1},
        {"MagicPowder", [](GameOverlayView* o, Cb cb) { o->ShowMagicPowderOverlay(cb); }, 2.15, 2.15, 1},
        {"SwitchToKitchen", [](GameOverlayView* o, Cb cb) { o->ShowSwitchSceneOverlay(cb, "Kitchen", false); }, 0.755,
         1.855, 1},
    };
    std::vector<SequenceCase> cases = base;
    // Every sequence waits on real time, so a stopped game still gets its callback and its screen back.
    for (SequenceCase c : base) {
        // The loop variable is a copy, so base keeps its time scale of 1.
        c.timeScale = 0;
        cases.push_back(c);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sequences, OverlaySequenceTest, ::testing::ValuesIn(SequenceCases()),
                         ::testing::PrintToStringParamName());

TEST_F(GameOverlayTest, FadesCoverTheScreenInTheirColourAtTheCallback) {
    struct Case {
        std::function<void(GameOverlayView::Callback)> show;
        Engine::Color colour;
    };
    const Engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    const std::vector<Case> cases = {
        {[this](auto cb) { overlay->ShowFastBlackOutOverlay(cb); }, black},
        {[this](auto cb) { overlay->ShowBlackOutOverlay(cb); }, black},
        {[this](auto cb) { overlay->ShowWhiteOutOverlay(cb); }, white},
        {[this](auto cb) { overlay->ShowFastWhiteOutOverlay(cb); }, white},
        {[this](auto cb) { overlay->ShowCollectRecipeOverlay(cb); }, white},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // No real alpha is -1, so a callback that never ran fails the check below.
        float alphaAtCallback = -1;
        cases[i].show([&] { alphaAtCallback = overlay->FadeOutOverlay->alpha(); });
        EXPECT_EQ(overlay->FadeOutBackground->color(), cases[i].colour) << i;
        // 80 frames are 1.6 s, longer than the slowest of these fades at 1.4 s. The next case thus
        // starts on a clear screen, and no callback outlives the local it writes to.
        Frames(80);
        EXPECT_FLOAT_EQ(alphaAtCallback, 1) << i;
    }
}

TEST_F(GameOverlayTest, OverlappingSequencesEachRunTheirOwnCallbackOnce) {
    std::vector<std::string> calls;
    overlay->ShowBlackOutOverlay([&] { calls.push_back("first"); });
    Frames(5);
    // Starts 5 frames, or 0.1 s, after the first. Its callback is due at 0.1 + 0.2 = 0.3 s, ahead
    // of the first one's at 0.5 s, hence the reversed order. A new sequence neither cancels the
    // running one nor takes over its callback.
    overlay->ShowFastBlackOutOverlay([&] { calls.push_back("second"); });
    Frames(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(GameOverlayTest, TapsReachNothingBeneathABlockingLayer) {
    // Clears the record first, so that each answer concerns its own tap only.
    const auto tapped = [this] {
        clicks.clear();
        Click(At(0, 0));
        return !clicks.empty();
    };
    // The closed bubbles lie over the centre too, and must let the tap through.
    EXPECT_TRUE(tapped());

    overlay->ShowUIBlocker();
    EXPECT_FALSE(tapped());
    overlay->ShowUIBlocker();
    overlay->HideUIBlocker();
    EXPECT_TRUE(tapped());  // no count: one hide ends every show

    // An empty callback is allowed. 60 frames are 1.2 s, just past this fade's end at 1.1 s.
    overlay->ShowBlackOutOverlay({});
    EXPECT_FALSE(tapped());
    Frames(60);
    EXPECT_TRUE(tapped());
}

// Full-screen panels draw on canvases of their own: a fade must still cover them and the blocker
// hold their buttons, while a notice over them stays tappable.
TEST_F(GameOverlayTest, TheBlockerHoldsThePanelsOnTheirOwnCanvasesButNotTheNotices) {
    const ScreenBuilder panel("Panel", canvas);
    panel.DrawAt(10);
    MakeButton("OnPanel", panel.root());
    overlay->ShowUIBlocker();
    Click(At(0, 0));
    EXPECT_TRUE(clicks.empty());

    const ScreenBuilder notice("Notice", canvas);
    notice.DrawAt(ZUV::Views::kNoticeSortingOrder);
    MakeButton("OnNotice", notice.root());
    Click(At(0, 0));
    // Nothing was recorded before this tap, so the exact match also shows that the panel's button
    // stayed blocked.
    EXPECT_EQ(clicks, std::vector<std::string>{"OnNotice"});
}

TEST_F(GameOverlayTest, SceneSwitchEndsByMapType) {
    struct Case {
        const char* mapType;
        bool fadeEnd;
        const char* sprite;      // the mask picture after the start
        float openScale;         // the icon's scale at the end
        bool backdropAtCallback;
    };
    // The order of the rows matters: Garden sets no picture of its own and shows the one left by
    // Restaurant. The icon starts at scale 15 and shrinks to 0.01; Kitchen and Restaurant then
    // open it to 40 and 90.
    const Case cases[] = {
        {"Kitchen", false, "transition_mask", 40, false},
        {"Restaurant", false, "transition_mask_2", 90, false},
        {"Garden", false, "transition_mask_2", 0.01f, false},  // keeps the last picture, no opening
        {"Kitchen", true, "transition_mask", 0.01f, true},
    };
    for (const Case& c : cases) {
        bool backdrop = false;
        overlay->ShowSwitchSceneOverlay([&] { backdrop = overlay->SwitchSceneBackground->activeSelf(); }, c.mapType,
                                        c.fadeEnd);
        EXPECT_EQ(overlay->SwitchSceneIcon->sprite().name, c.sprite) << c.mapType;
        EXPECT_EQ(overlay->SwitchSceneIcon->transform()->localScale().x, 15) << c.mapType;
        Frames(85);  // 1.7 s: the last fade or opening is done, the hide not yet
        EXPECT_EQ(backdrop, c.backdropAtCallback) << c.mapType;
        EXPECT_EQ(overlay->SwitchSceneIcon->gameObject()->activeSelf(), !c.fadeEnd) << c.mapType;
        EXPECT_NEAR(overlay->SwitchSceneOverlay->alpha(), c.fadeEnd ? 0 : 1, 1e-4) << c.mapType;
        // With a fading end the icon is switched off, so its scale is not checked.
        if (!c.fadeEnd) {
            EXPECT_NEAR(overlay->SwitchSceneIcon->transform()->localScale().x, c.openScale, 1e-3) << c.mapType;
        }
        // Brings the total to 95 frames, or 1.9 s, past the end at 1.855 s.
        Frames(10);
        EXPECT_FALSE(Covering()) << c.mapType;
    }
}

TEST_F(GameOverlayTest, TagBubbleTogglesAndAnyPressClosesIt) {
    overlay->ShowTagInfoOverlay({1, 2, 0}, "Italy", "Region");
    EXPECT_EQ(overlay->TagInfoOverlay->alpha(), 1);
    EXPECT_EQ(overlay->TagNameText->text(), "Italy");
    EXPECT_EQ(overlay->TagTypeText->text(), "Region");

    // A second tap only closes it, whatever it would show.
    overlay->ShowTagInfoOverlay({5, 5, 0}, "Meat", "Ingredient");
    EXPECT_EQ(overlay->TagInfoOverlay->alpha(), 0);
    EXPECT_EQ(overlay->TagNameText->text(), "Italy");

    // The bubble was closed by the call before, so this one opens it, with the new text and at the
    // new place.
    overlay->ShowTagInfoOverlay({5, 5, 0}, "Meat", "Ingredient");
    EXPECT_EQ(overlay->TagNameText->text(), "Meat");
    EXPECT_NEAR(overlay->TagInfoOverlay->transform()->position().x, 5, 1e-4);

    overlay->ShowRecipeInfoOverlay({0, 0, 0}, "Paella");
    EXPECT_EQ(overlay->RecipeNameText->text(), "Paella");
    overlay->RecipeInfoOverlay->SetAlpha(0.5f);  // still fading in
    // Closes only a bubble that is fully shown: the tag bubble at alpha 1 goes, the recipe bubble
    // at 0.5 stays. The press that opens a bubble therefore can't close it while it fades in.
    overlay->CheckHideInfoOverlay();
    EXPECT_EQ(overlay->TagInfoOverlay->alpha(), 0);
    EXPECT_EQ(overlay->RecipeInfoOverlay->alpha(), 0.5f);

    // The end of any transition closes the bubbles too.
    overlay->ShowFastWhiteOutOverlay({});
    Frames(80);
    EXPECT_EQ(overlay->RecipeInfoOverlay->alpha(), 0);
}

}  // namespace
