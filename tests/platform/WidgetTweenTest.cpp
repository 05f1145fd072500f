/*
 * Runs one tween of each kind on a canvas group, an image, a text and a rect transform, and
 * compares every property with its exact target once the frames have passed.
 */
#include <gtest/gtest.h>

#include "platform/anim/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/UIFixture.h"

namespace {

using namespace Engine;

class WidgetTweenTest : public ZuvTest::UIFixture {};

TEST_F(WidgetTweenTest, EachWidgetTargetEndsExactlyOnItsValue) {
    GameObject* box = MakeBox("Box", canvas, 10, 20, 100, 50);
    auto* group = box->AddComponent<UI::CanvasGroup>();
    auto* image = box->GetComponent<UI::Image>();
    auto* rect = UI::RectTransform::Of(box);
    auto* text = MakeBox("Label", canvas, 0, 0, 100, 50, false)->AddComponent<UI::Text>();
    Time::timeScale = 0;  // unscaled tweens go on regardless
    TweenFade(group, 0.25f, 0.2f).SetUnscaled();
    // The image carries a fade and a fill tween at the same time, so neither may stop the other.
    TweenFade(image, 0.5f, 0.2f).SetUnscaled();
    TweenColor(text, Color{1, 0, 0, 1}, 0.2f).SetUnscaled();
    TweenFillAmount(image, 0.3f, 0.2f).SetUnscaled();
    // Relative: {5, 5} is added to the starting {10, 20} and ends at {15, 25}, while the size
    // tween below goes to its value itself.
    TweenAnchorPos(rect, {5, 5}, 0.2f).SetUnscaled().SetRelative();
    TweenSizeDelta(rect, {300, 40}, 0.2f).SetUnscaled();
    Frames(10);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_EQ(text->color(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{15, 25}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{300, 40}));
}

}  // namespace
