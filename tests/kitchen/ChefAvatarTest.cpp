/*
 * Checks how the chef avatar chooses its next animation and waypoint, and that its walk pauses and
 * arrives. The parameterized test cooks on some spots, places the avatar, then reports animations
 * as ended one after another and compares what plays, where it heads and how it is flipped. Each
 * choice draws from the engine's global random source, which is scripted with bytes and must be
 * reset afterwards. The walk test sets out the same way, but then lets game time run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/animation/PlayerAnimator.h"
#include "kitchen/PlayerView.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonAnimation.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

// A starting situation and the state expected once the last listed animation has ended.
struct AvatarCase {
    const char* name;
    std::vector<int> cooking;            // spots cooking for 30 s
    // Cooks start at 30 s, so running 20 s leaves 10, which is too little for the avatar to walk
    // over.
    double elapsed;                      // game time run before the step
    const char* waypoint;                // where the avatar stands
    // A walk needs two entries here: after "CheckTool" the avatar idles with no cycles left, and
    // the end of that "IdleUI" makes it look for a spot.
    std::vector<const char*> finished;   // animations that end, one PickNextAction each
    // For {0, 200, 50} at CheckSpot1: 0 sets the idle count at Init, 200 is 0.78 and so above 0.5,
    // which sends the avatar to another spot, and 50 is the draw for spot 2. With 127, or 0.498,
    // it goes back to the stand spot.
    std::vector<std::uint8_t> bytes;     // the first decides the idle count at Init
    bool flippedBefore;
    // What follows.
    const char* played;
    const char* nextWaypoint;  // "" for none
    // The cycles left after the current one. Init with byte 255 gives 2, and one finished idle
    // takes it to 1.
    int idleCount;
    // True when facing right. Spots run right to left, so walking from CheckSpot1 to CheckSpot2
    // clears it, and walking straight ahead leaves it as it was.
    bool flipped;
};

class ChefAvatarTest : public ZuvTest::KitchenFixture, public ::testing::WithParamInterface<AvatarCase> {
protected:
    // The random source is global to the engine, so a script left in place would feed the
    // following tests. It is removed before the base class tears the kitchen down.
    void TearDown() override {
        Engine::Random::ResetSource();
        KitchenFixture::TearDown();
    }
    ZUV::Views::PlayerView* Avatar() { return Map()->PlayerView(); }
    // Gives an empty string when no animation is on the track, so a failed check prints a readable
    // difference.
    std::string Playing() {
        const auto entry = Avatar()->PlayerAnimator->AnimationState()->GetCurrent();
        return entry ? entry->animationName() : std::string();
    }
    bool Flipped() { return Avatar()->PlayerAnimator->WorldSkeleton->flipX(); }
    // Returns the source it has installed, so the test can ask afterwards how many bytes are left.
    std::shared_ptr<Engine::ScriptedRandomSource> Script(const std::vector<std::uint8_t>& bytes) {
        auto source = std::make_shared<Engine::ScriptedRandomSource>();
        for (std::uint8_t byte : bytes) source->Push(byte);
        Engine::Random::SetSource(source);
        return source;
    }
};

TEST_P(ChefAvatarTest, PicksItsNextActionAndWaypoint) {
    const AvatarCase& c = GetParam();
    // Cooking and the elapsed time run before the script is installed, so draws made meanwhile do
    // not use up its bytes.
    for (int spot : c.cooking) Cook(spot);
    Engine::Application::RunFor(c.elapsed);

    const auto source = Script(c.bytes);
    Avatar()->Init(Map()->FindPlayerSpot(c.waypoint));
    // Set after Init, so that the flip before the first choice is the one the case asks for.
    Avatar()->PlayerAnimator->FlipAnimation(c.flippedBefore);
    for (const char* animation : c.finished) {
        // Names the animation that has just ended. PickNextAction decides from this name, so no
        // game time has to pass between steps.
        Avatar()->PlayerAnimator->CurrentAnimation = animation;
        Avatar()->PickNextAction();
    }
    // Catches a choice that draws less often than expected, even when it reaches the right result.
    EXPECT_EQ(source->Remaining(), 0u) << "every scripted draw is used";
    EXPECT_EQ(Playing(), c.played);
    const Engine::GameObject* next = Avatar()->NextWaypoint();
    EXPECT_EQ(next ? next->name() : std::string(), c.nextWaypoint);
    EXPECT_EQ(Avatar()->IdleAnimationCount(), c.idleCount);
    EXPECT_EQ(Flipped(), c.flipped);
}

// Range(1, 2) gives 1 below byte 128; value is byte / 255; a check spot is left for another above 0.5.
INSTANTIATE_TEST_SUITE_P(
    Steps, ChefAvatarTest,
    ::testing::Values(
        AvatarCase{"ArrivedAtTheStandSpotIdlesOneOrTwoCycles", {}, 0, "KitchenStandSpot", {"Walk"}, {0, 255}, false,
                   "IdleUI", "", 2, false},
        AvatarCase{"ArrivedWhereTheSpotCooksChecksTheTool", {1}, 0, "CheckSpot1", {"Walk"}, {0}, false, "CheckTool",
                   "", 0, false},
        AvatarCase{"ArrivedWhereTheCookingEndedIdles", {2}, 0, "CheckSpot1", {"Walk"}, {0}, false, "IdleUI", "", 0,
                   false},
        AvatarCase{"AfterCheckingTheToolIdlesOnce", {1}, 0, "CheckSpot1", {"CheckTool"}, {255}, false, "IdleUI", "",
                   0, false},
        AvatarCase{"AnIdleCycleGoesOnWhileCyclesRemain", {1}, 0, "KitchenStandSpot", {"IdleUI"}, {255, 0}, false,
                   "Idle1", "", 1, false},
        AvatarCase{"NothingCooksSoTheAvatarStays", {}, 0, "KitchenStandSpot", {"CheckTool", "IdleUI"}, {0, 255},
                   false, "Idle4", "", 0, false},
        AvatarCase{"TenSecondsLeftIsNotWorthAWalk", {1}, 20, "KitchenStandSpot", {"CheckTool", "IdleUI"}, {0, 0},
                   false, "Idle1", "", 0, false},
        AvatarCase{"WalksRightToTheOnlyCookingSpot", {1}, 0, "KitchenStandSpot", {"CheckTool", "IdleUI"}, {0, 90},
                   false, "Walk", "CheckSpot1", 0, true},
        AvatarCase{"TheSmallestDrawWinsAndWalksLeft", {1, 3}, 0, "KitchenStandSpot", {"CheckTool", "IdleUI"},
                   {0, 200, 100}, true, "Walk", "CheckSpot3", 0, false},
        AvatarCase{"EqualDrawsGoToTheEarlierSpot", {1, 2}, 0, "KitchenStandSpot", {"CheckTool", "IdleUI"},
                   {0, 100, 100}, false, "Walk", "CheckSpot1", 0, true},
        AvatarCase{"StraightAheadKeepsTheOrientation", {2}, 0, "KitchenStandSpot", {"CheckTool", "IdleUI"}, {0, 9},
                   true, "Walk", "CheckSpot2", 0, true},
        AvatarCase{"FromACheckSpotToAnotherOnAHighDraw", {1, 2}, 0, "CheckSpot1", {"CheckTool", "IdleUI"},
                   {0, 200, 50}, true, "Walk", "CheckSpot2", 0, false},
        AvatarCase{"FromACheckSpotBackOnALowDraw", {1, 2}, 0, "CheckSpot1", {"CheckTool", "IdleUI"}, {0, 127}, true,
                   "Walk", "KitchenStandSpot", 0, false},
        AvatarCase{"FromACheckSpotBackWhenNoOtherCooks", {1}, 0, "CheckSpot1", {"CheckTool", "IdleUI"}, {0, 255},
                   true, "Walk", "KitchenStandSpot", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ChefWalkTest : public ZuvTest::KitchenFixture {};

TEST_F(ChefWalkTest, TheWalkPausesWhileTheAvatarIsHiddenAndArrives) {
    Cook(1);
    ZUV::Views::PlayerView* avatar = Map()->PlayerView();
    {
        // Byte 0 gives one idle cycle at Init, and 10 is the draw for spot 1, the one spot that
        // cooks.
        auto source = std::make_shared<Engine::ScriptedRandomSource>(std::initializer_list<std::uint8_t>{0, 10});
        Engine::Random::SetSource(source);
        avatar->Init(Map()->FindPlayerSpot("KitchenStandSpot"));
        avatar->PlayerAnimator->CurrentAnimation = "CheckTool";
        avatar->PickNextAction();
        avatar->PlayerAnimator->CurrentAnimation = "IdleUI";
        avatar->PickNextAction();
        // The walk below runs on the default source, not on a script whose bytes are used up.
        Engine::Random::ResetSource();
    }
    ASSERT_EQ(avatar->NextWaypoint()->name(), "CheckSpot1");
    Engine::Application::RunFor(1);
    // A copy of the position, so it can be compared with where the avatar stands after the pause.
    const Engine::Vector3 walked = avatar->transform()->position();
    EXPECT_GT(walked.x, 0.4f);

    Map()->OnEditModeUpdated(true);
    // Without the pause, 2 s at 0.6 a second would move the avatar another 1.2 units.
    Engine::Application::RunFor(2);
    EXPECT_EQ(avatar->transform()->position(), walked);
    Map()->OnEditModeUpdated(false);
    // 3.5 units at 0.6 a second.
    Engine::Application::RunFor(6);
    EXPECT_EQ(avatar->CurrentWaypoint()->name(), "CheckSpot1");
    // Compared exactly, so the walk has to finish on the waypoint's own position and not merely
    // close to it.
    EXPECT_EQ(avatar->transform()->position(), Map()->FindPlayerSpot("CheckSpot1")->transform()->position());
}

}  // namespace
