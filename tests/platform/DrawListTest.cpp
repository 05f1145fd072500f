/*
 * Checks that a skeleton enters the draw list as its own kind of item, labelled with its running
 * animation and placed after the box behind it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/SkeletonGraphic.h"
#include "platform/resources/Resources.h"
#include "platform/ui/DrawList.h"
#include "tests/platform/UIFixture.h"

namespace {

class DrawListTest : public ZuvTest::UIFixture {};

TEST_F(DrawListTest, SkeletonGraphicIsDrawnWithTheAnimationThatStarted) {
    // Uses the project's real assets, as the skeleton data is loaded from them.
    Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
    Engine::GameObject* behind = MakeBox("Behind", canvas, 0, 0, 300, 300);
    Engine::GameObject* chef = MakeBox("Chef", canvas, 0, 0, 200, 300, false);
    auto* skeleton = chef->AddComponent<Engine::SkeletonGraphic>();
    skeleton->SetSkeletonData(Engine::Resources::LoadSkeletonData("Animations/SkeletonData/Player/player_SkeletonData"));
    skeleton->animationState().SetAnimation("Walk", true);
    // Lets the engine process the new objects and the animation before the list is collected.
    Frame();
    std::vector<Engine::DrawItem> items;
    Engine::CollectDrawList(items);
    // Stops here on a wrong count, since the lines below index both items.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].source, behind);
    EXPECT_EQ(items[1].kind, Engine::DrawItem::Kind::Skeleton);
    EXPECT_EQ(items[1].label, "Walk");
}

}  // namespace
