/*
 * Feeds queued pointer and key input to the event system and checks who receives it. Widgets are
 * built on the fixture's canvas, input goes into InputQueue, and Frame() delivers it; a clicked
 * button then shows up by name in the shared clicks vector, in click order. Click() spends one
 * frame on the press and another on the release, while some tests queue a whole gesture before a
 * single Frame() to check that its steps are handled one by one. Small handler components count or
 * log calls where a button's name would tell too little.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/Camera.h"
#include "tests/platform/UIFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using ZuvTest::UIFixture;
using ZuvTest::PrintTo;

class UIEventTest : public UIFixture {};

struct StackCase {
    const char* name;
    int firstOrder, secondOrder;  // sorting orders of two canvases, each with a button at the centre
    const char* expected;
};

class CanvasOrderTest : public UIEventTest, public ::testing::WithParamInterface<StackCase> {};

// Both buttons sit at the centre of their canvases, so the same point hits both and the sorting
// order decides. With orders 5 and 1 the first canvas wins although the second was created later;
// creation order counts only for the tie at 2. The fixture's own canvas stays empty and cannot
// take the click.
TEST_P(CanvasOrderTest, ClickReachesOnlyTheTopmostTarget) {
    const StackCase& c = GetParam();
    MakeButton("First", MakeCanvas("A", c.firstOrder));
    MakeButton("Second", MakeCanvas("B", c.secondOrder));
    Click(At(0, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{c.expected}));
}

// PrintToStringParamName builds the test names from the printed cases, and gtest demands that
// these be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Orders, CanvasOrderTest,
                         ::testing::Values(StackCase{"HigherOrderWins", 5, 1, "First"},
                                           StackCase{"HigherOrderWinsAgain", 1, 5, "Second"},
                                           StackCase{"TieGoesToTheLaterCanvas", 2, 2, "Second"}),
                         ::testing::PrintToStringParamName());

TEST_F(UIEventTest, LaterSiblingIsOnTopAndAChildOverItsParent) {
    MakeButton("Back", canvas, 0, 0, 400, 400);
    MakeButton("Front", canvas, 100, 0);
    // Back spans -200 to 200 and Front 0 to 200 across, so x = 100 hits both and the later sibling
    // wins, while x = -150 lies on Back alone.
    Click(At(100, 0));
    Click(At(-150, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));

    // The label over the button is a raycast target too; the click bubbles up to the button.
    clicks.clear();
    MakeBox("Label", canvas->FindChild("Front"), 0, 0, 50, 50);
    // Sibling order ranks whole subtrees: once Back is last it covers Front and also Front's child
    // Label, so the same point now clicks Back.
    canvas->FindChild("Back")->SetAsLastSibling();
    Click(At(100, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));
}

TEST_F(UIEventTest, GraphicsThatAreNotTargetsOrInactiveLetThePointerThrough) {
    MakeButton("Button", canvas);
    // The cover is as large as the screen and comes after the button, so it takes the click
    // whenever it is both active and a raycast target. The three clicks try target off, object
    // inactive, and both on; only the first two reach the button.
    GameObject* cover = MakeBox("Cover", canvas, 0, 0, 1080, 1920);
    cover->GetComponent<Image>()->SetRaycastTarget(false);
    Click(At(0, 0));
    cover->GetComponent<Image>()->SetRaycastTarget(true);
    cover->SetActive(false);
    Click(At(0, 0));
    cover->SetActive(true);
    Click(At(0, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button", "Button"}));
}

TEST_F(UIEventTest, BlockingGroupSwallowsTheClickAndAPassingOneDoesNot) {
    MakeButton("Button", canvas);
    GameObject* overlay = MakeBox("Overlay", canvas, 0, 0, 1080, 1920, false);
    auto* group = overlay->AddComponent<CanvasGroup>();
    // Alpha 0 makes the group invisible but does not let the pointer through; the blocker below it
    // still takes the first click. Only SetBlocksRaycasts(false) opens the way to the button.
    group->SetAlpha(0);
    MakeBox("Blocker", overlay, 0, 0, 1080, 1920);
    Click(At(0, 0));
    EXPECT_TRUE(clicks.empty());
    group->SetBlocksRaycasts(false);
    Click(At(0, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(UIEventTest, NonInteractableGroupOrButtonTakesNoClick) {
    Button* button = MakeButton("Button", canvas);
    // The group sits on the canvas, above the button, so its flag has to reach down the hierarchy.
    // Group and button are switched off in turn, and the click counts only when both are
    // interactable.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Click(At(0, 0));
    group->SetInteractable(true);
    button->SetInteractable(false);
    Click(At(0, 0));
    button->SetInteractable(true);
    Click(At(0, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(UIEventTest, MaskClipsHitsOfItsChildren) {
    GameObject* viewport = MakeBox("Viewport", canvas, 0, 0, 200, 200);
    viewport->AddComponent<Mask>();
    // The button covers y from 50 to 450 and the viewport ends at 100. The click at 50 lies in
    // both, right on the button's lower edge; the one at 300 is on the button but outside the
    // mask, so it must miss.
    MakeButton("Inside", viewport, 0, 250, 200, 400);
    Click(At(0, 50));
    Click(At(0, 300));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Inside"}));
}

class Touchable : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    // Separate from the fixture's clicks vector, which records buttons only.
    int clicks = 0;
};

TEST_F(UIEventTest, ClickThatMissesTheUIReachesTheWorldColliderUnderTheMainCamera) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // The orthographic size is half the visible height: 19.2 units fill 1920 pixels. The spot at
    // (2, 3) therefore appears 200 pixels right of and 300 above the centre, where the first click
    // goes.
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(9.6f);  // 100 pixels a unit
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    GameObject* spot = GameObject::Create("CookSpot");
    spot->transform()->SetLocalPosition({2, 3, 0});
    spot->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* touch = spot->AddComponent<Touchable>();
    MakeButton("Button", canvas, 0, 0, 100, 100);

    Click(At(200, 300));  // over the spot
    EXPECT_EQ(touch->clicks, 1);
    // A hit on a world collider does not count as being over the UI, even though the spot has just
    // received the click.
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
    Click(At(0, 0));      // the button covers the world there
    Click(At(400, 300));  // nothing at all
    EXPECT_EQ(touch->clicks, 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
    // The unit box around (2, 3) reaches to 2.5 and 3.5, so this point near its corner is still
    // inside. An inactive object's collider is not found at all, not even at its centre.
    EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 3.4f}), spot->GetComponent<BoxCollider2D>());
    spot->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 3}), nullptr);
}

// A move of 9 pixels still counts as a click, one of 10 starts a drag. The second gesture returns
// to its starting point before the release, which shows that a drag once begun cannot turn back
// into a click.
TEST_F(UIEventTest, DragPastTheThresholdIsNoClick) {
    MakeButton("Button", canvas);
    const Vector2 p = At(0, 0);
    InputQueue::PointerDown(p.x, p.y);
    InputQueue::PointerMove(p.x + 9, p.y);
    InputQueue::PointerUp(p.x + 9, p.y);
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
    InputQueue::PointerDown(p.x, p.y);
    InputQueue::PointerMove(p.x + 10, p.y);
    InputQueue::PointerMove(p.x, p.y);
    InputQueue::PointerUp(p.x, p.y);
    Frame();
    EXPECT_EQ(clicks.size(), 1u);
}

class Journal : public Component,
                public IPointerEnterHandler,
                public IPointerExitHandler,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
public:
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    // The delta is logged as whole pixels, so the expected strings need no float formatting.
    void OnDrag(PointerEventData& d) override { log.push_back("drag " + std::to_string(static_cast<int>(d.delta.x))); }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
    std::vector<std::string> log;
};

// The whole gesture is queued before one Frame(), so the events must come from each queued step in
// turn and not from the final pointer state. The first move of 30 passes the threshold and gives
// both begin and a drag of 30; the next, from 30 to 40, gives a drag of 10. The release sends up
// before end, and the move to 500 leaves the panel, whose edge is at 200.
TEST_F(UIEventTest, PointerEventsArriveInOrder) {
    auto* journal = MakeBox("Panel", canvas, 0, 0, 400, 400)->AddComponent<Journal>();
    const Vector2 p = At(0, 0);
    InputQueue::PointerDown(p.x, p.y);
    InputQueue::PointerMove(p.x + 30, p.y);
    InputQueue::PointerMove(p.x + 40, p.y);
    InputQueue::PointerUp(p.x + 40, p.y);
    InputQueue::PointerMove(p.x + 500, p.y);
    Frame();
    EXPECT_EQ(journal->log, (std::vector<std::string>{"enter", "down", "begin", "drag 30", "drag 10", "up", "end", "exit"}));
}

TEST_F(UIEventTest, ScrollRectFollowsTheDragAndSwallowsTheClickOnItsCell) {
    GameObject* view = MakeBox("Scroll", canvas, 0, 0, 400, 400);
    view->AddComponent<Mask>();
    // Content 1200 tall, centred at -400, has its top at 200, level with the top of the view. The
    // cell at 500 inside it then covers y from 50 to 150 on the view, under the press at 120.
    GameObject* content = MakeBox("Content", view, 0, -400, 400, 1200, false);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(RectTransform::Of(content));
    scroll->SetHorizontal(false);
    // Inertia would carry the content on after the release and spoil the exact position checked
    // below.
    scroll->SetInertia(false);
    MakeButton("Cell", content, 0, 500, 400, 100);
    const Vector2 p = At(0, 120);  // on the cell
    InputQueue::PointerDown(p.x, p.y);
    for (int i = 1; i <= 5; ++i) {
        InputQueue::PointerMove(p.x + 5, p.y + 20.0f * static_cast<float>(i));
        Frame();
    }
    InputQueue::PointerUp(p.x + 5, p.y + 100);
    Frame();
    EXPECT_TRUE(clicks.empty());
    // The move up to the threshold starts the drag; the rest moves the content.
    EXPECT_FLOAT_EQ(RectTransform::Of(content)->anchoredPosition().x, 0);
    // The pointer rises 100 pixels in steps of 20. The first step only begins the drag, the other
    // 80 move the content from -400 to -320.
    EXPECT_NEAR(RectTransform::Of(content)->anchoredPosition().y, -320, 1e-3);

    scroll->SetEnabled(false);  // a disabled scroll view leaves the drag to nobody
    InputQueue::PointerDown(p.x, p.y);
    InputQueue::PointerMove(p.x, p.y + 100);
    Frame();
    EXPECT_NEAR(RectTransform::Of(content)->anchoredPosition().y, -320, 1e-3);
}

TEST_F(UIEventTest, RaycastAllListsEveryHitTopmostFirst) {
    MakeBox("Bottom", canvas, 0, 0, 500, 500);
    MakeBox("Top", canvas, 0, 0, 100, 100);
    MakeBox("Elsewhere", canvas, 400, 0, 100, 100);
    std::vector<RaycastResult> hits;
    // Elsewhere covers x from 350 to 450 and so misses the point. The size is asserted first
    // because the lines after it index the vector.
    EventSystem::RaycastAll(At(0, 0), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "Top");
    EXPECT_EQ(hits[1].gameObject->name(), "Bottom");
}

// Down and up states hold for just the frame that took the input, while the held state and the
// position persist. The move from (100, 200) to (130, 190) gives a delta of (30, -10), and the
// axis reports a tenth of the 30. A lifted touch is still listed for one frame with phase Ended,
// then the count falls to 0.
TEST_F(UIEventTest, PolledInputFollowsTheQueue) {
    InputQueue::PointerDown(100, 200);
    InputQueue::KeyDown(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Began);
    InputQueue::PointerMove(130, 190);
    InputQueue::KeyUp(KeyCode::Escape);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::mouseDelta(), (Vector2{30, -10}));
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Moved);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
    InputQueue::PointerUp(130, 190);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Ended);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector3{130, 190, 0}));
}

TEST_F(UIEventTest, DestroyedPressTargetIsForgotten) {
    Button* button = MakeButton("Button", canvas);
    const Vector2 p = At(0, 0);
    InputQueue::PointerDown(p.x, p.y);
    Frame();
    // The button goes away between press and release, so the release arrives with its press target
    // gone. It must neither reach the old object nor record a click; the button pointer is not to
    // be used from here on.
    Destroy(button->gameObject());
    Frame();
    InputQueue::PointerUp(p.x, p.y);
    Frame();
    EXPECT_TRUE(clicks.empty());
}

}  // namespace

namespace {

using namespace Engine;

class Throwing : public Component, public UI::IPointerDownHandler {
public:
    void OnPointerDown(UI::PointerEventData&) override { throw std::runtime_error("boom"); }
};

// Both gestures are handled in the same Frame(). The exception from the first press must not leave
// Frame() or drop the inputs queued behind it, or the button's click would be missing.
TEST_F(UIEventTest, AFailingHandlerLosesOnlyItsOwnEvent) {
    MakeBox("Bomb", canvas, 0, 300, 100, 100)->AddComponent<Throwing>();
    MakeButton("Button", canvas);
    const Vector2 bomb = At(0, 300), button = At(0, 0);
    InputQueue::PointerDown(bomb.x, bomb.y);
    InputQueue::PointerUp(bomb.x, bomb.y);
    InputQueue::PointerDown(button.x, button.y);
    InputQueue::PointerUp(button.x, button.y);
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

}  // namespace
