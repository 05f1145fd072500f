/*
 * Places cells at chosen heights under a scroll view and checks that those too far away hide their
 * content, and that clearing a cell also drops its update job. Container sets how deep the cells
 * sit, Cell builds one and has it look for its scroll view, and Frames lets the periodic culling
 * pass run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/UpdateManager.h"
#include "core/services/SceneService.h"
#include "core/subscriptions/DisposeAction.h"
#include "core/views/BaseElementView.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/EngineFixture.h"

namespace {

using ZUV::Views::BaseElementView;

constexpr float kViewportHeight = 1000;

class BaseElementViewTest : public ZuvTest::EngineFixture {
protected:
    // A scroll view whose cells sit `depth` levels below it (2: in its content; 3: one more level).
    BaseElementViewTest() {
        scrollView = Engine::UI::CreateUIObject("ScrollView");
        Engine::UI::RectTransform::Of(scrollView)->SetSizeDelta({600, kViewportHeight});
        scrollView->AddComponent<Engine::UI::ScrollRect>();
    }

    // Builds a new chain on each call, one level shorter than depth because the cell is the last
    // level: depth 2 adds one object and depth 4 adds three.
    Engine::GameObject* Container(int depth) {
        Engine::GameObject* parent = scrollView;
        for (int level = 1; level < depth; ++level) parent = Engine::UI::CreateUIObject("Level", parent);
        return parent;
    }

    BaseElementView* Cell(Engine::GameObject* parent, float y) {
        Engine::GameObject* object = Engine::UI::CreateUIObject("Cell", parent);
        Engine::UI::RectTransform::Of(object)->SetAnchoredPosition({0, y});
        Engine::UI::CreateUIObject("Content", object);
        auto* cell = object->AddComponent<BaseElementView>();
        // Runs once the cell has its parent, since the scroll view is found by going up the
        // hierarchy.
        cell->UpdateScrollView();
        return cell;
    }

    // Reads the first child, because culling switches the content and not the cell; Cell therefore
    // creates Content before anything else below it.
    static bool Shown(const BaseElementView* cell) { return cell->gameObject()->GetChild(0)->activeSelf(); }

    Engine::GameObject* scrollView;
};

TEST_F(BaseElementViewTest, CellsFartherThanOneViewportHeightHideTheirContent) {
    Engine::GameObject* content = Container(2);
    // Exactly one viewport height away already counts as outside: 1000 hides and 999 shows. Moving
    // the content by -10 later brings this cell to 990, back inside.
    BaseElementView* edge = Cell(content, kViewportHeight);
    BaseElementView* inside = Cell(content, kViewportHeight - 1);
    BaseElementView* below = Cell(content, -kViewportHeight - 5);
    Frames(6);  // the next pass, 0.1 s later
    EXPECT_FALSE(Shown(edge));
    EXPECT_TRUE(Shown(inside));
    EXPECT_FALSE(Shown(below));

    // Scrolled back into the band, the content shows again at the next pass.
    Engine::UI::RectTransform::Of(content)->SetAnchoredPosition({0, -10});
    Frames(6);
    EXPECT_TRUE(Shown(edge));
}

TEST_F(BaseElementViewTest, ScrollViewOfTheGreatGrandparentServes) {
    BaseElementView* far = Cell(Container(3), 2 * kViewportHeight);
    Frames(6);
    EXPECT_FALSE(Shown(far));
}

// At depth 4 the scroll view lies one level above the great-grandparent, beyond the reach of the
// search, so even a cell at 5000 stays shown.
TEST_F(BaseElementViewTest, CellsOutsideAScrollViewAreNeverCulled) {
    BaseElementView* far = Cell(Container(4), 5 * kViewportHeight);
    Frames(6);
    EXPECT_TRUE(Shown(far));
}

TEST_F(BaseElementViewTest, ClearingACellDropsItsUpdateJobWithItsTokens) {
    auto* updates = Engine::GameObject::Create("UpdateManager")->AddComponent<ZUV::Managers::UpdateManager>();
    Tavlek::RegisterSceneService(updates);
    BaseElementView* cell = Cell(Container(2), 0);
    BaseElementView* other = Cell(Container(2), 0);
    int jobs = 0;
    int disposed = 0;
    updates->AddUpdateJob(*cell->gameObject(), [&] { ++jobs; });
    // Adds 10 where the cleared cell's job adds 1, so the total tells which ran: 11 would mean the
    // cleared job survived, and 0 that both were dropped.
    updates->AddUpdateJob(*other->gameObject(), [&] { jobs += 10; });
    cell->AddDisposable(std::make_unique<Tavlek::DisposeAction<int>>(0, [&](const int&) { ++disposed; }));

    cell->ClearDisposables();
    updates->RunAllUpdateJob();
    EXPECT_EQ(jobs, 10);
    EXPECT_EQ(disposed, 1);
}

}  // namespace
