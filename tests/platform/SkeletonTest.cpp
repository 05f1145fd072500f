/*
 * Plays skeleton animations frame by frame and checks which callbacks arrive, in what order and in
 * which frame. The fixture writes a small skeleton file, loads it, and subscribes to the four
 * signals of the animation state, each of which adds a line such as "Start Walk@1" to a journal.
 * Calls on the state only queue changes; the callbacks come during the next frame's update, so
 * tests call Frame or Frames before they read the journal. A second suite feeds in broken or
 * absent files and counts the log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/resources/Resources.h"
#include "tests/platform/AssetsFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NamedCase.h"

namespace {

using Engine::AnimationEvent;
using Engine::TrackEntry;
using ZuvTest::EngineFixture;
using ZuvTest::PrintTo;

// A frame is 0.02 seconds, so Idle lasts 5 frames, Walk 10 and Wave 15. Walk has an event at its
// very start and Wave one at its very end, to cover both edges of an animation.
constexpr const char* kChef = R"({
  "animations": [
    {"name": "Idle", "duration": 0.1},
    {"name": "Walk", "duration": 0.2, "events": [{"name": "step", "time": 0.0}, {"name": "step", "time": 0.1}]},
    {"name": "Wave", "duration": 0.3, "events": [{"name": "hello", "time": 0.3}]}
  ],
  "skins": [
    {"name": "default", "attachments": {"hat": "none", "body": "apron"}},
    {"name": "Hat:3", "attachments": {"hat": "toque"}}
  ]
})";

class SkeletonTest : public EngineFixture {
protected:
    // The file must be written before it is loaded. The resource path contains Npc, which the
    // file's own folder does not. Subscribing comes last, once the skeleton has its data.
    SkeletonTest() {
        assets.Write("skeletons/chef_SkeletonData.json", kChef);
        skeleton->SetSkeletonData(Engine::Resources::LoadSkeletonData("Animations/SkeletonData/Npc/chef_SkeletonData"));
        Engine::AnimationState& state = skeleton->animationState();
        state.Start.Subscribe([this](const TrackEntry& e) { Note("Start " + e.animationName()); });
        state.End.Subscribe([this](const TrackEntry& e) { Note("End " + e.animationName()); });
        state.Complete.Subscribe([this](const TrackEntry& e) { Note("Complete " + e.animationName()); });
        state.Event.Subscribe(
            [this](const TrackEntry& e, const AnimationEvent& ev) { Note(ev.name + " " + e.animationName()); });
    }
    // Adds the frame number to the text, so comparing journals checks the timing as well as the
    // order.
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Engine::Time::frameCount)); }
    Engine::AnimationState& State() { return skeleton->animationState(); }

    ZuvTest::AssetsFolder assets;
    Engine::SkeletonAnimation* skeleton = Engine::GameObject::Create("Chef")->AddComponent<Engine::SkeletonAnimation>();
    std::vector<std::string> journal;
};

TEST_F(SkeletonTest, PlayingAppendingStoppingAndSkinsCallNothingUntilTheUpdate) {
    State().SetAnimation("Walk", true);
    State().AddAnimation("Idle", false, 0);
    // Replaces Walk and drops the appended Idle, which is why Idle is absent from the journal.
    // Walk still gets its Start and End, but no step event, since it was never advanced.
    State().SetEmptyAnimation();
    skeleton->SetSkin("Hat:3");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(State().animationName(), "");
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Start Walk@1", "End Walk@1", "Start <empty>@1"}));
}

TEST_F(SkeletonTest, ReplacingDeliversEndThenStartAndTheNameChangesWithStart) {
    State().SetAnimation("Walk", true);
    Frame();
    State().SetAnimation("Wave", false);
    // The old name stays until Start is delivered, so code that runs between the call and the
    // update still sees Walk.
    EXPECT_EQ(State().animationName(), "Walk");
    std::string nameSeenByStart;
    State().Start.Subscribe([&](const TrackEntry&) { nameSeenByStart = State().animationName(); });
    Frame();
    EXPECT_EQ(nameSeenByStart, "Wave");
    EXPECT_EQ(journal, (std::vector<std::string>{"Start Walk@1", "step Walk@1", "End Walk@2", "Start Wave@2"}));
}

TEST_F(SkeletonTest, AnimationPlayedInsideACallbackDeliversNothingInsideThatCall) {
    State().SetAnimation("Idle", false);
    bool insideCall = false;
    // The fixture subscribed to Complete first, so its journal line comes before "played Wave". If
    // SetAnimation delivered Start directly, the subscriber below would run while insideCall is
    // still true and fail the test.
    State().Complete.Subscribe([&](const TrackEntry& e) {
        if (e.animationName() != "Idle") return;
        insideCall = true;
        State().SetAnimation("Wave", false);
        Note("played Wave");
        insideCall = false;
    });
    State().Start.Subscribe([&](const TrackEntry&) { EXPECT_FALSE(insideCall); });
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start Idle@1", "Complete Idle@5", "played Wave@5", "End Idle@5",
                                                 "Start Wave@5"}));
}

TEST_F(SkeletonTest, LoopedAnimationCompletesOncePerLoopWithItsEvents) {
    State().SetAnimation("Walk", true);
    // 20 frames are two loops of 0.2 seconds. The step at time 0 of the next loop falls in the
    // frame that ends the last one, after its Complete.
    Frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start Walk@1", "step Walk@1", "step Walk@5", "Complete Walk@10",
                                                 "step Walk@10", "step Walk@15", "Complete Walk@20", "step Walk@20"}));
}

TEST_F(SkeletonTest, NonLoopedAnimationCompletesOnceAtItsDurationAndHolds) {
    State().SetAnimation("Wave", false);
    // Runs 25 frames past the end to show that nothing more is delivered. The hello event sits
    // exactly at the duration and still comes, just before Complete.
    Frames(40);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start Wave@1", "hello Wave@15", "Complete Wave@15"}));
    EXPECT_EQ(State().GetCurrent()->animationName(), "Wave");
}

TEST_F(SkeletonTest, AppendedEntryStartsWhenTheCurrentOneCompletes) {
    State().SetAnimation("Idle", false);
    // With a delay of 0 the next entry starts in the frame that completes the first, and its event
    // at time 0 comes in that frame too.
    State().AddAnimation("Walk", true, 0);
    Frames(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start Idle@1", "Complete Idle@5", "End Idle@5", "Start Walk@5",
                                                 "step Walk@5"}));
}

TEST_F(SkeletonTest, AdvancesOnlyWhileActiveByScaledTimeTimesItsTimeScale) {
    State().SetAnimation("Idle", true);
    skeleton->gameObject()->SetActive(false);
    // Not even Start is delivered while the object is inactive, although the frame count goes on
    // to 10.
    Frames(10);
    EXPECT_TRUE(journal.empty());
    skeleton->gameObject()->SetActive(true);
    skeleton->SetTimeScale(0.5f);
    Engine::Time::timeScale = 0.5;
    // Both scales apply, so a frame advances 0.02 * 0.5 * 0.5 = 0.005 seconds and Idle needs 20
    // frames: 11 to 30.
    Frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start Idle@11", "Complete Idle@30"}));
}

TEST_F(SkeletonTest, NewDataStartsOverWithItsDefaultSkinAndCombinedSkinsReplaceBySlot) {
    EXPECT_EQ(skeleton->skin().Attachment("hat"), "none");
    Engine::Skin outfit("Outfit");
    // The order decides: a later skin wins for a slot both have, so hat becomes toque, while body
    // stays apron because Hat:3 does not name it.
    outfit.AddSkin(*skeleton->skeletonData()->FindSkin("default"));
    outfit.AddSkin(*skeleton->skeletonData()->FindSkin("Hat:3"));
    skeleton->SetSkin(outfit);
    EXPECT_EQ(skeleton->skin().Attachment("hat"), "toque");
    EXPECT_EQ(skeleton->skin().Attachment("body"), "apron");

    State().SetAnimation("Walk", true);
    // Setting the same data again still starts over: the Walk just queued is dropped without a
    // Start, and the outfit gives way to the default skin.
    skeleton->SetSkeletonData(skeleton->skeletonData());
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(skeleton->skin().Attachment("hat"), "none");
}

TEST_F(SkeletonTest, UnknownAnimationIsALoggedErrorAndChangesNothing) {
    ZuvTest::LogCapture errors;
    State().SetAnimation("Idle", true);
    EXPECT_EQ(State().SetAnimation("Dance", true), nullptr);
    // GetCurrent shows a newly set entry at once, unlike the state's own animationName, which
    // waits for Start.
    EXPECT_EQ(State().GetCurrent()->animationName(), "Idle");
    EXPECT_EQ(errors.Count(Engine::LogType::Error), 1u);
}

// A null file means that nothing is written, so the path leads nowhere.
struct BadDataCase {
    const char* name;
    const char* path;
    const char* file;  // written as skeletons/bad_SkeletonData.json when set
    // A file that is not there is the content's problem, a warning; a broken one an error.
    Engine::LogType logged = Engine::LogType::Error;
};

class SkeletonDataErrorTest : public EngineFixture, public ::testing::WithParamInterface<BadDataCase> {};

TEST_P(SkeletonDataErrorTest, IsOneLoggedLineAndNoData) {
    ZuvTest::AssetsFolder assets;
    if (GetParam().file) assets.Write("skeletons/bad_SkeletonData.json", GetParam().file);
    ZuvTest::LogCapture lines;
    EXPECT_EQ(Engine::Resources::LoadSkeletonData(GetParam().path), nullptr);
    EXPECT_EQ(lines.Count(GetParam().logged), 1u);
    // With the check above, this rules out a second line of the other kind, such as a warning
    // beside the expected error.
    EXPECT_EQ(lines.Count(Engine::LogType::Error) + lines.Count(Engine::LogType::Warning), 1u);
}

// Each broken file differs in one respect. EventAfterTheEnd puts an event at 2 in an animation of
// length 1; an event exactly at the end is allowed, as Wave shows. In OtherKindOfResource the file
// does have an animations list, but the path lies outside Animations/SkeletonData.
INSTANTIATE_TEST_SUITE_P(
    Bad, SkeletonDataErrorTest,
    ::testing::Values(BadDataCase{"NotJson", "Animations/SkeletonData/UI/bad_SkeletonData", "{\"animations\": ["},
                      BadDataCase{"NoAnimations", "Animations/SkeletonData/UI/bad_SkeletonData", "{\"skins\": []}"},
                      BadDataCase{"DurationNotANumber", "Animations/SkeletonData/UI/bad_SkeletonData",
                                  R"({"animations": [{"name": "Idle", "duration": "long"}]})"},
                      BadDataCase{
                          "EventAfterTheEnd", "Animations/SkeletonData/UI/bad_SkeletonData",
                          R"({"animations": [{"name": "Idle", "duration": 1, "events": [{"name": "e", "time": 2}]}]})"},
                      BadDataCase{"SkinAttachmentNotText", "Animations/SkeletonData/UI/bad_SkeletonData",
                                  R"({"animations": [], "skins": [{"name": "s", "attachments": {"hat": 3}}]})"},
                      BadDataCase{"Missing", "Animations/SkeletonData/UI/none_SkeletonData", nullptr,
                                  Engine::LogType::Warning},
                      BadDataCase{"OutsideTheSkeletonFolder", "Animations/SkeletonData/../../sprites", nullptr,
                                  Engine::LogType::Warning},
                      BadDataCase{"OtherKindOfResource", "Views/UI/bad_SkeletonData", "{\"animations\": []}"}),
    ::testing::PrintToStringParamName());

}  // namespace
