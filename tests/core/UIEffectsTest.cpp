/*
 * Runs the small interface effects (entrance animations, button press, shake, fade, moving
 * backdrop, scroll bars) and checks the camera fit for several screen sizes. Most tests create a
 * bare object, add the component and then step frames or call its event methods directly, reading
 * the result from the transform, image or tween count. Disabling an object matters as much as
 * enabling it, because several effects must undo their changes at that point. The camera fit is a
 * plain calculation and needs no scene.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/views/AdjustCamera.h"
#include "core/animation/AnimatedBackground.h"
#include "core/animation/ButtonScale.h"
#include "core/animation/FadeObject.h"
#include "core/animation/ShakeObject.h"
#include "core/views/ToggleScrollRect.h"
#include "core/animation/UIAnimation.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "tests/support/EngineFixture.h"

namespace {

class UIEffectsTest : public ZuvTest::EngineFixture {
protected:
    // Frames of 0.01 s until the callback ran; its time in seconds.
    double SecondsUntil(const bool& done) {
        double elapsed = 0;
        // The flag is taken by reference, so the loop sees the callback set it. The limit of 5 s
        // turns a callback that never comes into a failed time check instead of an endless loop.
        while (!done && elapsed < 5) {
            Frame(0.01);
            elapsed += 0.01;
        }
        return elapsed;
    }
};

TEST_F(UIEffectsTest, EntranceAnimationsCallBackAfterTheirTimesEvenWhenPaused) {
    // With the time scale at zero, an animation that ran on scaled time would never finish. The
    // scale is static and is set back at the end of the test.
    Engine::Time::timeScale = 0;
    Engine::GameObject* panel = Engine::UI::CreateUIObject("Panel");
    auto* fade = panel->AddComponent<FadeInAnimation>();
    fade->Content = panel->AddComponent<Engine::UI::CanvasGroup>();
    bool faded = false;
    fade->Play([&] { faded = true; });
    // Play sets the starting alpha at once, before the first frame.
    EXPECT_FLOAT_EQ(fade->Content->alpha(), 0.5f);
    EXPECT_NEAR(SecondsUntil(faded), 0.2, 0.015);
    EXPECT_FLOAT_EQ(fade->Content->alpha(), 1);

    fade->Banner = Engine::UI::CreateUIObject("Banner", panel);
    faded = false;
    fade->Play([&] { faded = true; });
    // A banner makes the same animation longer, 0.5 s in place of 0.2 s, and the callback waits
    // for that end.
    EXPECT_NEAR(SecondsUntil(faded), 0.5, 0.025);
    EXPECT_FLOAT_EQ(fade->Banner->transform()->localScale().x, 1);

    auto* scale = panel->AddComponent<PanelScaleAnimation>();
    scale->Content = panel;
    bool scaled = false;
    scale->Play([&] { scaled = true; });
    EXPECT_NEAR(SecondsUntil(scaled), 0.31, 0.025);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1);
    Engine::Time::timeScale = 1;
}

TEST_F(UIEffectsTest, TheBaseAnimationCallsBackAtOnce) {
    auto* animation = Engine::GameObject::Create("Plain")->AddComponent<UIAnimation>();
    bool called = false;
    animation->Play([&] { called = true; });
    EXPECT_TRUE(called);
    // An empty callback must be accepted and not called.
    animation->Play({});
}

struct FitCase {
    int width, height;
    float orthographicSize, cameraY;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class CameraFitTest : public ::testing::TestWithParam<FitCase> {};

// The size is half the design width divided by the aspect: for 1080 x 2340 that is 320 * 2340 /
// 1080 = 693.33. The camera sits at minus the size, moved up by 50 on tall phones (-643.33) and
// down by 125 on tablets (-426.67 - 125 = -551.67). The two cases that lie exactly on a limit show
// which side it belongs to.
TEST_P(CameraFitTest, PlacesTheCameraByTheAspect) {
    const FitCase& c = GetParam();
    const AdjustCamera::Fit fit = AdjustCamera::FitFor(c.width, c.height, 640);
    EXPECT_NEAR(fit.orthographicSize, c.orthographicSize, 0.01);
    EXPECT_NEAR(fit.cameraY, c.cameraY, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraFitTest,
                         ::testing::Values(FitCase{1080, 2340, 693.33f, -643.33f},  // tall phone
                                           FitCase{1536, 2048, 426.67f, -551.67f},  // tablet
                                           FitCase{1100, 2000, 581.82f, -531.82f},  // exactly 0.55: tall phone
                                           FitCase{1400, 2000, 457.14f, -457.14f},  // exactly 0.7: middle
                                           FitCase{1080, 1920, 568.89f, -568.89f}));

TEST_F(UIEffectsTest, BackdropJumpsBackByOneSpriteInTheDirectionOfItsSpeed) {
    Engine::GameObject* object = Engine::UI::CreateUIObject("Pattern");
    auto* image = object->AddComponent<Engine::UI::Image>();
    // The sprite is set before the background component is added, because the object's size is
    // checked right after that, with no frame between.
    image->SetSprite(Engine::SpriteRef{"pattern", {1, 1}});
    auto* background = object->AddComponent<AnimatedBackground>();
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(object)->sizeDelta().x, 8);
    // 0.6 right and 0.3 down each step against a sprite of 1 x 1.
    std::vector<float> xs, ys;
    // FixedUpdate is called by hand, so each pass is exactly one step. A jump goes to 0 and drops
    // the overshoot: x runs 0.6, 0, 0.6, 0 and y runs -0.3, -0.6, -0.9, 0.
    for (int i = 0; i < 4; ++i) {
        background->FixedUpdate();
        xs.push_back(Engine::UI::RectTransform::Of(object)->anchoredPosition().x);
        ys.push_back(Engine::UI::RectTransform::Of(object)->anchoredPosition().y);
    }
    EXPECT_FLOAT_EQ(xs[0], 0.6f);
    EXPECT_FLOAT_EQ(xs[1], 0);  // 1.2 reached +1
    EXPECT_FLOAT_EQ(ys[2], -0.9f);
    EXPECT_FLOAT_EQ(ys[3], 0);  // -1.2 reached -1, never +1
}

TEST_F(UIEffectsTest, ADisabledButtonDoesNotShrinkButExitRestores) {
    Engine::GameObject* object = Engine::UI::CreateUIObject("Button");
    auto* button = object->AddComponent<Engine::UI::Button>();
    auto* press = object->AddComponent<ButtonScale>();
    Engine::UI::PointerEventData data{};
    press->OnPointerDown(data);
    Frames(20);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.95f);

    // Once the button is disabled a release is ignored and the object stays at 0.95. Leaving it
    // must still restore the size, or the button would stay shrunk.
    button->SetEnabled(false);
    press->OnPointerUp(data);
    Frames(20);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.95f);
    press->OnPointerExit(data);
    Frames(20);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1);
    // A scale of 0.5 is neither the pressed nor the normal size, so a press that wrote to it would
    // show.
    object->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    press->OnPointerDown(data);
    Frames(20);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.5f);
}

TEST_F(UIEffectsTest, AShakeIsBuiltOnceAndResetsWhenDisabled) {
    Engine::GameObject* object = Engine::UI::CreateUIObject("Shaker");
    auto* shake = object->AddComponent<ShakeObject>();
    // Adding the component already enables it and starts its tween, so the direct OnEnable call
    // stands for a second enabling and must not add another.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 1u);
    shake->OnEnable();
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 1u);
    Frames(3);
    EXPECT_NE(object->transform()->localEulerAngles().z, 0);
    object->SetActive(false);
    // No frame runs after the disabling, so the angle and the tween have to be cleared within
    // SetActive itself.
    EXPECT_EQ(object->transform()->localEulerAngles().z, 0);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0u);
}

TEST_F(UIEffectsTest, AFadeLoopsWhileEnabledAndFadesBackWhenDisabled) {
    Engine::GameObject* object = Engine::UI::CreateUIObject("Hint");
    auto* image = object->AddComponent<Engine::UI::Image>();
    object->AddComponent<FadeObject>();
    Frames(25);  // 0.5 s: down to 0.2
    EXPECT_NEAR(image->color().a, 0.2f, 0.01f);
    object->SetActive(false);
    // The fade back to full alpha takes time and must go on although the object is now inactive.
    Frames(25);
    EXPECT_FLOAT_EQ(image->color().a, 1);
}

TEST_F(UIEffectsTest, ScrollBarsShowOnlyWhileDragging) {
    Engine::GameObject* object = Engine::UI::CreateUIObject("List");
    // The object is inactive while it is put together, so the list is enabled with its scroll bar
    // already assigned and can take it off at that moment.
    object->SetActive(false);
    auto* bar = Engine::UI::CreateUIObject("Bar", object)->AddComponent<Engine::UI::Scrollbar>();
    auto* list = object->AddComponent<ToggleScrollRect>();
    list->SetVerticalScrollbar(bar);
    object->SetActive(true);
    EXPECT_EQ(list->verticalScrollbar(), nullptr);
    EXPECT_FALSE(bar->gameObject()->activeSelf());

    Engine::UI::PointerEventData data{};
    list->OnBeginDrag(data);
    EXPECT_EQ(list->verticalScrollbar(), bar);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    list->OnEndDrag(data);
    EXPECT_EQ(list->verticalScrollbar(), nullptr);

    // Disabling gives the list its scroll bar back, although the end of the drag had detached it.
    object->SetActive(false);
    EXPECT_EQ(list->verticalScrollbar(), bar);
}

}  // namespace
