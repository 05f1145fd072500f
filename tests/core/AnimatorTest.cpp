/*
 * Drives the character animators frame by frame over a small skeleton file and checks which
 * callbacks, events, skins and sounds result. The fixture writes the assets, Make puts a skeleton
 * and an animator on one object, and the tests play animations and advance time with Frame or
 * Frames. Callbacks append to the shared notes list, so its order shows when entries started,
 * completed or ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/animation/Animators.h"
#include "core/animation/NpcAnimator.h"
#include "core/animation/PlayerAnimator.h"
#include "core/services/SceneService.h"
#include "core/SoundManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/audio/Audio.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/AssetsFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

// Six frames make 0.1 s, so Idle, Eat and Sad last about 6 frames and Walk about 12, with its step
// event halfway. The attachment names tell which skin filled a slot, except hat_0, which both
// default and PlayerHat:0 hold.
constexpr const char* kFigure = R"({
  "animations": [
    {"name": "Idle", "duration": 0.1},
    {"name": "Walk", "duration": 0.2, "events": [{"name": "step", "time": 0.1}]},
    {"name": "Eat", "duration": 0.1},
    {"name": "Sad", "duration": 0.1}
  ],
  "skins": [
    {"name": "default", "attachments": {"head": "head_0", "body": "body_0", "hat": "hat_0"}},
    {"name": "PlayerHead:1", "attachments": {"head": "head_1"}},
    {"name": "PlayerBody:1", "attachments": {"body": "body_1"}},
    {"name": "PlayerHat:0", "attachments": {"hat": "hat_0"}},
    {"name": "PlayerHat:3", "attachments": {"hat": "hat_3"}},
    {"name": "Guest:101", "attachments": {"body": "guest_101"}}
  ]
})";

class AnimatorTest : public ZuvTest::EngineFixture {
protected:
    AnimatorTest() {
        // Each name gets the same figure. The file is named by the last segment of the path given
        // to Init, so a test with another npc id needs its name added here.
        for (const char* name : {"figure_SkeletonData", "npc_5_SkeletonData", "npc_5_big_SkeletonData",
                                 "npc_6_SkeletonData", "npc_2_SkeletonData"})
            assets.Write(std::string("skeletons/") + name + ".json", kFigure);
    }

    template <class T>
    T* Make(const char* path = "Animations/SkeletonData/UI/figure_SkeletonData") {
        Engine::GameObject* object = Engine::GameObject::Create("Figure");
        object->AddComponent<Engine::SkeletonAnimation>();
        T* animator = object->AddComponent<T>();
        // Qualified, because a T with an Init of its own, such as NpcAnimator's with four
        // arguments, would otherwise hide this form.
        animator->BaseAnimator::Init(path);
        return animator;
    }

    ZuvTest::AssetsFolder assets;
    std::vector<std::string> notes;
};

// The second play passes no callback, which drops the first one before Walk is cut off. Walk's end
// and Idle's completion both fall within the ten frames, and neither may add a note.
TEST_F(AnimatorTest, AReplacedLoopNeverRunsTheCallbackOfTheCallBefore) {
    auto* animator = Make<UIAnimator>();
    animator->PlayAnimation("Walk", true, [this] { notes.push_back("walk done"); });
    Frame();
    animator->PlayAnimation("Idle", false);
    Frames(10);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(animator->CurrentAnimation, "Idle");
}

// With loop true the first callback waits for the entry to end, not for a pass to complete; with
// loop false, as in the next test, it runs on completion.
TEST_F(AnimatorTest, ALoopingAnimationsCallbackRunsWhenItIsEnded) {
    auto* animator = Make<UIAnimator>();
    animator->PlayAnimation("Walk", true, [this] { notes.push_back("ended"); },
                            [this] { notes.push_back("started"); });
    Frames(25);  // two loops and more: each completes, none ends
    EXPECT_EQ(notes, (std::vector<std::string>{"started"}));
    animator->StopAnimation();
    Frame();
    // The empty animation that stops the skeleton starts like any other entry.
    EXPECT_EQ(notes, (std::vector<std::string>{"started", "ended", "started"}));
}

TEST_F(AnimatorTest, CallbacksHoldForEveryEntryUntilTheNextPlay) {
    auto* animator = Make<UIAnimator>();
    std::vector<std::string> events;
    animator->SetEventCallback([&](const std::string& name) { events.push_back(name); });
    animator->PlayAnimation("Idle", false, [this] { notes.push_back("complete"); },
                            [this] { notes.push_back("start"); });
    // Takes no callbacks, so Walk's notes come from those given to PlayAnimation. Idle completes
    // at 0.1 s and Walk at about 0.3 s, well inside the 0.5 s that 30 frames cover.
    animator->AppendAnimation("Walk", false);
    Frames(30);
    // The appended entry starts once Idle completes, runs the same callbacks, then holds its last frame.
    EXPECT_EQ(notes, (std::vector<std::string>{"start", "complete", "start", "complete"}));
    EXPECT_EQ(animator->CurrentAnimation, "Walk");
    EXPECT_EQ(events, (std::vector<std::string>{"step"}));
}

TEST_F(AnimatorTest, RepeatedInitSubscribesOnce) {
    auto* animator = Make<UIAnimator>();
    // Make has already run Init, so these are the second and third calls; if each subscribed
    // again, one pass of Idle would note complete several times.
    animator->BaseAnimator::Init("Animations/SkeletonData/UI/figure_SkeletonData");
    animator->BaseAnimator::Init("");
    animator->PlayAnimation("Idle", false, [this] { notes.push_back("complete"); });
    Frames(10);
    EXPECT_EQ(notes, (std::vector<std::string>{"complete"}));
}

TEST_F(AnimatorTest, NamesArrayPlaysInTurnAndLoopsTheLast) {
    auto* animator = Make<UIAnimator>();
    animator->PlayAnimation({"Idle", "Eat", "Walk"}, true, {}, [this] { notes.push_back("start"); });
    Frames(40);
    // Walk begins at 0.2 s and has looped twice by the end of the 40 frames, at about 0.67 s. The
    // count stays at three because a repeated loop is not a new start.
    EXPECT_EQ(notes.size(), 3u);
    EXPECT_EQ(animator->CurrentAnimation, "Walk");
    EXPECT_TRUE(animator->AnimationState()->GetCurrent()->loop());
}

TEST_F(AnimatorTest, InterfaceSkeletonServesWithoutAWorldOne) {
    Engine::GameObject* object = Engine::UI::CreateUIObject("Effect");
    auto* graphic = object->AddComponent<Engine::SkeletonGraphic>();
    auto* animator = object->AddComponent<CollectAnimator>();
    animator->Init("figure_SkeletonData", "Walk", true);
    animator->FlipAnimation(true);
    Frame();
    EXPECT_EQ(animator->CurrentAnimation, "Walk");
    EXPECT_TRUE(graphic->flipX());
}

TEST_F(AnimatorTest, NpcSkeletonIsLoadedOnlyWhenTheIdChanges) {
    Engine::GameObject* object = Engine::GameObject::Create("Npc");
    auto* skeleton = object->AddComponent<Engine::SkeletonAnimation>();
    auto* animator = object->AddComponent<NpcAnimator>();
    animator->Init(5, "Idle", true, false);
    const auto normal = skeleton->skeletonData();
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->name(), "npc_5_SkeletonData");
    // The fourth argument alone differs from the call before, and the data must stay the same
    // object although an npc_5_big_SkeletonData file exists.
    animator->Init(5, "Idle", true, true);
    EXPECT_EQ(skeleton->skeletonData(), normal);
    animator->Init(6, "Idle", true, false);
    EXPECT_EQ(skeleton->skeletonData()->name(), "npc_6_SkeletonData");
}

TEST_F(AnimatorTest, PlayerOutfitAddsTheHatAlwaysAndHeadAndBodyAboveZero) {
    auto* animator = Make<PlayerAnimator>();
    auto* skeleton = animator->gameObject()->GetComponent<Engine::SkeletonAnimation>();
    animator->UpdatePlayerSkin(1, 1, 0);
    // Zero leaves the head and body of the first call in place, so the skin builds up over calls
    // instead of starting anew. For the hat, zero is a real choice with its own skin.
    animator->UpdatePlayerSkin(0, 0, 3);
    EXPECT_EQ(skeleton->skin().name(), "PlayerSkin");
    EXPECT_EQ(skeleton->skin().Attachment("head"), "head_1");
    EXPECT_EQ(skeleton->skin().Attachment("body"), "body_1");
    EXPECT_EQ(skeleton->skin().Attachment("hat"), "hat_3");

    auto* guest = Make<GuestAnimator>();
    guest->UpdateGuestSkin(101);
    EXPECT_EQ(guest->GuestId, 101);
    EXPECT_EQ(guest->gameObject()->GetComponent<Engine::SkeletonAnimation>()->skin().Attachment("body"), "guest_101");
}

TEST_F(AnimatorTest, CharactersPlayTheirAnimationSounds) {
    Engine::Audio::Reset();
    for (const char* id : {"SFX_character_sad", "SFX_eat"}) Engine::Audio::AddClip(id, "Sound", 0.1);
    auto* sound = Engine::GameObject::Create("SoundManager")->AddComponent<ZUV::Managers::SoundManager>();
    Tavlek::RegisterSceneService(sound);

    Make<PlayerAnimator>()->PlayAnimation("Sad", false);
    Engine::GameObject* object = Engine::GameObject::Create("Npc");
    object->AddComponent<Engine::SkeletonAnimation>();
    auto* npc = object->AddComponent<NpcAnimator>();
    npc->Init(2, "Eat", false, false);
    // Eat is played as npc 2 and then as npc 5, yet one SFX_eat is expected: a sound for both, or
    // for neither, fails the comparison.
    npc->Init(5, "Eat", false, false);
    EXPECT_EQ(Engine::Audio::History(),
              (std::vector<Engine::AudioRecord>{{Engine::AudioChannel::Sound, "SFX_character_sad"},
                                                {Engine::AudioChannel::Sound, "SFX_eat"}}));
}

}  // namespace
