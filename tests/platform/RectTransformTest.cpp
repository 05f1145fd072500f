/*
 * Checks how anchors, pivots, offsets, scale and cameras place UI rectangles. Tests build widgets
 * under the fixture's canvas with Child, change one aspect and compare screen rectangles, anchored
 * positions or world corners with values worked out by hand. Unless a test resizes the screen, the
 * numbers rest on 1080 by 1920 pixels with y growing upwards.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/world/Camera.h"
#include "tests/platform/UIFixture.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using ZuvTest::UIFixture;

class RectTransformTest : public UIFixture {
protected:
    // The size is added to the span between the anchors: with both anchors at one point it is the
    // full size, and with anchors {0, 0} and {1, 1} a size of zero fills the parent. Without a
    // parent the canvas is used.
    RectTransform* Child(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchored, Vector2 size,
                         GameObject* parent = nullptr) {
        auto* rect = RectTransform::Of(CreateUIObject("Child", parent ? parent : canvas));
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(anchored);
        rect->SetSizeDelta(size);
        return rect;
    }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectOnScreen) {
    // The anchor is the screen's top right corner, (1080, 1920). The offset puts the pivot at
    // (1070, 1910), and as the pivot is the rect's own top right, it starts at 1070 - 100 = 970
    // and 1910 - 50 = 1860.
    RectTransform* corner = Child({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
    ExpectRect(corner->ScreenRect(), {970, 1860, 100, 50});

    RectTransform* stretched = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // The offsets move the lower left and upper right corners from their anchors, so the width is
    // 1080 - 10 - 30 = 1040 and the height 1920 - 20 - 40 = 1860.
    stretched->SetOffsetMin({10, 20});
    stretched->SetOffsetMax({-30, -40});
    ExpectRect(stretched->ScreenRect(), {10, 20, 1040, 1860});
    EXPECT_EQ(stretched->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(stretched->offsetMax(), (Vector2{-30, -40}));
    // rect() is relative to the pivot, here the centre, so it starts at minus half of each size.
    ExpectRect(stretched->rect(), {-520, -930, 1040, 1860});

    // A child of the stretched rect follows when its parent's anchors change.
    RectTransform* inner = Child({0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 10}, stretched->gameObject());
    // The width is the parent's 1040 less 20, centred, so it starts at 10 + 10 = 20. The bottom is
    // the parent's 20 plus 5.
    ExpectRect(inner->ScreenRect(), {20, 25, 1020, 10});
    stretched->SetAnchorMax({0.5f, 1});
    // The parent's right edge is now 540 - 30 = 510, which leaves it 500 wide and the child 480.
    ExpectRect(inner->ScreenRect(), {20, 25, 480, 10});
    EXPECT_NEAR(inner->Transform::position().x, 20 + 240, 1e-3);  // the base transform follows too
}

TEST_F(RectTransformTest, CanvasScalesWithTheScreenWidth) {
    Screen::SetSize(540, 1200);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    // The scale is 540 / 1080 = 0.5. In its own units the canvas stays 1080 wide, while its height
    // becomes 1200 / 0.5 = 2400.
    ExpectRect(RectTransform::Of(canvas)->rect(), {-540, -1200, 1080, 2400});
    RectTransform* box = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 100});
    // Offsets and sizes are halved on screen: the centre is at 270 + 50 = 320, and the box
    // measures 100 by 50.
    ExpectRect(box->ScreenRect(), {270 + 50 - 50, 600 - 25, 100, 50});
}

TEST_F(RectTransformTest, RotationAndScaleApplyAroundThePivot) {
    RectTransform* box = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
    box->SetLocalEulerAngles({0, 0, 90});
    box->SetLocalScale({2, 1, 1});
    // Scale applies before rotation: 200 by 100 becomes 400 by 100, and the quarter turn makes
    // that 100 by 400 around (540, 960).
    ExpectRect(box->ScreenRect(), {540 - 50, 960 - 200, 100, 400});
}

TEST_F(RectTransformTest, PositionsWrittenThroughTheBaseTransformBecomeAnchoredPositions) {
    RectTransform* box = Child({0, 1}, {0, 1}, {0.5f, 0.5f}, {100, -100}, {50, 50});
    static_cast<Transform*>(box)->SetLocalPosition({-400, 800, 0});
    // Local positions count from the canvas's centre, so (-400, 800) is the pixel (140, 1760).
    // Measured from the top left anchor at (0, 1920), that is (140, -160).
    EXPECT_EQ(box->anchoredPosition(), (Vector2{140, -160}));
    box->SetPosition({300, 700, 0});  // world = screen pixels on an overlay canvas
    EXPECT_EQ(box->anchoredPosition(), (Vector2{300, -1220}));
    ExpectRect(box->ScreenRect(), {275, 675, 50, 50});
    const Vector3 local = box->InverseTransformPoint({310, 690, 0});
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, -10, 1e-3);
}

TEST_F(RectTransformTest, WithAUICameraTheWorldIsTheCamerasAndTheScreenStaysPixels) {
    GameObject* eye = GameObject::Create("UICamera");
    eye->SetTag("UICamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f);  // 0.01 world units a pixel
    eye->transform()->SetLocalPosition({5, 0, -10});
    Canvas::ForceUpdateCanvases();
    RectTransform* box = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {100, 100});
    Vector3 corners[4];
    box->GetWorldCorners(corners);
    // The centre lies 100 pixels, or 1 unit, right of the camera's x of 5, and half the box is 0.5
    // units. Corner 0 is the lower left and corner 2 the upper right.
    EXPECT_NEAR(corners[0].x, 5.5f, 1e-4);
    EXPECT_NEAR(corners[0].y, -0.5f, 1e-4);
    EXPECT_NEAR(corners[2].x, 6.5f, 1e-4);
    EXPECT_NEAR(corners[2].y, 0.5f, 1e-4);
    ExpectRect(box->ScreenRect(), {590, 910, 100, 100});
    const Vector3 screen = camera->WorldToScreenPoint(box->position());
    EXPECT_NEAR(screen.x, 640, 1e-2);
    EXPECT_NEAR(screen.y, 960, 1e-2);
    // Moving a widget to a world point found through the camera, as screens place bubbles.
    box->SetPosition(camera->ViewportToWorldPoint({0.25f, 0.75f, 0}));
    // The viewport point (0.25, 0.75) is the pixel (270, 1440), which becomes the box's centre.
    ExpectRect(box->ScreenRect(), {270 - 50, 1440 - 50, 100, 100});
}

TEST_F(RectTransformTest, CreateUIObjectGivesARectTransform) {
    GameObject* object = CreateUIObject("Panel", canvas);
    EXPECT_NE(RectTransform::Of(object), nullptr);
    // The RectTransform is the object's transform itself, not a second one beside it.
    EXPECT_EQ(object->transform(), RectTransform::Of(object));
    EXPECT_EQ(RectTransform::Of(object)->rootCanvas(), canvas->GetComponent<Canvas>());
    EXPECT_EQ(RectTransform::Of(GameObject::Create("Plain")), nullptr);
}

}  // namespace
