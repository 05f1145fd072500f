/*
 * Checks easing curves, tweens, sequences, the typewriter effect and rich text prefixes, mostly by
 * running a fixed number of 0.02 second frames and comparing exact values and frame numbers. Most
 * tweens come from Fill, which drives a float on a component through a getter and a setter. A
 * tween runs on without its returned handle being kept, so many tests set one up and just advance
 * frames. Callbacks write to a journal with the frame number, which makes their order and timing
 * comparable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/anim/RichText.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/Tweens.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using Engine::Ease;
using Engine::Tweens;
using ZuvTest::EngineFixture;
using ZuvTest::PrintTo;

// A value to tween, owned by an engine object.
class Gauge : public Engine::Component {
public:
    float value = 0;
};

class TweenTest : public EngineFixture {
protected:
    Gauge* gauge = Engine::GameObject::Create("Gauge")->AddComponent<Gauge>();
    std::vector<std::string> journal;
    float lastSet = 0;  // readable after the gauge is gone

    // The setter also copies each value to lastSet, because the gauge may be destroyed before a
    // test looks at the result. The gauge is passed as the target, which lets Tweens::Kill and the
    // destruction of its object end the tween.
    Engine::Tweener<float> Fill(float end, float duration) {
        return Tweens::To<float>(
            gauge, [this] { return gauge->value; },
            [this](float v) {
                gauge->value = v;
                lastSet = v;
            },
            end, duration);
    }
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Engine::Time::frameCount)); }
};

// The overshoot matters to the Back eases. The three expected values are for progress 0, 0.5 and
// 1.
struct EaseCase {
    const char* name;
    Ease ease;
    float overshoot;
    float at0, atHalf, at1;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, ValuesAtStartMiddleAndEnd) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Engine::Evaluate(c.ease, 0, c.overshoot), c.at0, 1e-5);
    EXPECT_NEAR(Engine::Evaluate(c.ease, 0.5f, c.overshoot), c.atHalf, 1e-5);
    EXPECT_NEAR(Engine::Evaluate(c.ease, 1, c.overshoot), c.at1, 1e-5);
}

constexpr float kS = Engine::kDefaultOvershoot;
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTest,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, kS, 0, 0.5f, 1},
                                           EaseCase{"InQuad", Ease::InQuad, kS, 0, 0.25f, 1},
                                           EaseCase{"OutQuad", Ease::OutQuad, kS, 0, 0.75f, 1},
                                           EaseCase{"InOutQuad", Ease::InOutQuad, kS, 0, 0.5f, 1},
                                           EaseCase{"InCubic", Ease::InCubic, kS, 0, 0.125f, 1},
                                           EaseCase{"OutCubic", Ease::OutCubic, kS, 0, 0.875f, 1},
                                           EaseCase{"InOutCubic", Ease::InOutCubic, kS, 0, 0.5f, 1},
                                           EaseCase{"InCirc", Ease::InCirc, kS, 0, 0.1339746f, 1},
                                           EaseCase{"OutCirc", Ease::OutCirc, kS, 0, 0.8660254f, 1},
                                           EaseCase{"InOutCirc", Ease::InOutCirc, kS, 0, 0.5f, 1},
                                           EaseCase{"InBack", Ease::InBack, kS, 0, -0.0876975f, 1},
                                           EaseCase{"OutBack", Ease::OutBack, kS, 0, 1.0876975f, 1},
                                           EaseCase{"OutBackOvershoot1", Ease::OutBack, 1, 0, 1.0f, 1},
                                           EaseCase{"OutBackOvershoot5", Ease::OutBack, 5, 0, 1.5f, 1},
                                           EaseCase{"InOutBack", Ease::InOutBack, kS, 0, 0.5f, 1}),
                         ::testing::PrintToStringParamName());

TEST_F(TweenTest, WithoutANamedEaseATweenUsesOutQuad) {
    Fill(1, 0.2f).SetUnscaled();
    // 5 of 10 frames, where OutQuad gives 1 - 0.5 * 0.5 = 0.75. A linear tween would stand at 0.5.
    Frames(5);
    EXPECT_NEAR(gauge->value, 0.75f, 1e-5);
}

TEST_F(TweenTest, EndValueIsExactThenUpdateThenComplete) {
    gauge->value = 0.1f;
    Fill(0.7f, 0.3f)
        .SetEase(Ease::OutBack, 3)
        .OnUpdate([&] {
            // Compared exactly on purpose. Computing 0.1 + 0.6 in floats might miss 0.7 by a
            // rounding step, so the last update has to store the end value itself.
            if (gauge->value == 0.7f) Note("update at end");
        })
        .OnComplete([&] { Note("complete with " + std::to_string(gauge->value)); });
    Frames(20);
    EXPECT_EQ(gauge->value, 0.7f);
    EXPECT_EQ(journal, (std::vector<std::string>{"update at end@15", "complete with " + std::to_string(0.7f) + "@15"}));
}

TEST_F(TweenTest, SequenceCallbacksFireInTheFrameTheirTimeIsReached) {
    Engine::Sequence sequence = Tweens::NewSequence();
    // The timeline in seconds: start at 0, the interval up to 0.1, Fill from 0.1 to 0.3. Join
    // starts with Fill and ends at 0.2. InsertCallback takes an absolute time and does not move
    // the end, so the last callback lands at 0.3. A time of 0.25 lies between frames 12 and 13 and
    // fires in 13; time 0 fires in frame 1.
    sequence.AppendCallback([&] { Note("start"); })
        .AppendInterval(0.1f)
        .AppendCallback([&] { Note("after interval"); })
        .Append(Fill(1, 0.2f).OnComplete([&] { Note("fill done"); }))
        .Join(Tweens::To<float>(
                  nullptr, [] { return 0.0f; }, [&](float) {}, 1, 0.1f)
                  .OnComplete([&] { Note("joined done"); }))
        .InsertCallback(0.25f, [&] { Note("inserted"); })
        .AppendCallback([&] { Note("end"); })
        .OnComplete([&] { Note("sequence done"); });
    Frames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"start@1", "after interval@5", "joined done@10", "inserted@13",
                                                 "fill done@15", "end@15", "sequence done@15"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequencedTweensStartWhereTheOneBeforeLeftOff) {
    Engine::Transform* t = gauge->transform();
    // The second tween must read its start value when its turn comes, not when it is built, or it
    // would miss the 1.2 left by the first.
    Tweens::NewSequence()
        .Append(Engine::TweenScale(t, 1.2f, 0.1f))
        .Append(Engine::TweenScale(t, 0.5f, 0.1f).SetEase(Ease::Linear));
    Frames(5);
    EXPECT_EQ(t->localScale(), (Engine::Vector3{1.2f, 1.2f, 1.2f}));
    Frames(2);
    EXPECT_NEAR(t->localScale().x, 0.92f, 1e-5);  // two of five frames from 1.2 down to 0.5
    Frames(3);
    EXPECT_EQ(t->localScale(), (Engine::Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, UnscaledFadeAndRealTimeWaitStartedTogetherEndInTheSameFrame) {
    Engine::Time::timeScale = 0;
    std::int64_t fadeEnded = -1, waitEnded = -1;
    float seenByWait = -1;
    // The lambda is a named variable because a coroutine reaches captures through the lambda
    // object, which must outlive every resume. Calling a temporary lambda would leave the routine
    // with dangling captures after the first wait.
    auto body = [&]() -> Engine::Routine {
        Fill(1, 0.2f).SetUnscaled().OnComplete([&] { fadeEnded = Engine::Time::frameCount; });
        co_await Engine::RealSeconds(0.2);
        waitEnded = Engine::Time::frameCount;
        // Reading 1 here shows that in their shared last frame the tween is updated before the
        // routine resumes.
        seenByWait = gauge->value;
    };
    gauge->StartRoutine(body());
    Frames(12);
    EXPECT_EQ(fadeEnded, 10);
    EXPECT_EQ(waitEnded, 10);
    EXPECT_EQ(seenByWait, 1.0f);
}

struct ClockCase {
    const char* name;
    bool unscaled;
    bool finishes;
};

class TweenClockTest : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClockTest, AtTimeScaleZeroOnlyUnscaledTweensGoOn) {
    Engine::Time::timeScale = 0;
    bool done = false;
    // Delay and duration make 0.3 seconds, 15 of the 20 frames run below. With scaled time neither
    // of them advances, so the value stays at 0.
    Fill(1, 0.2f).SetUnscaled(GetParam().unscaled).SetDelay(0.1f).OnComplete([&] { done = true; });
    Frames(20);
    EXPECT_EQ(done, GetParam().finishes);
    EXPECT_EQ(gauge->value, GetParam().finishes ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenClockTest,
                         ::testing::Values(ClockCase{"Unscaled", true, true}, ClockCase{"Scaled", false, false}),
                         ::testing::PrintToStringParamName());

// The stop action is a plain function pointer, so its lambdas cannot capture and get the tween and
// the gauge as arguments. The value is the last one set, and the journal holds what is called from
// the stop onwards.
struct StopCase {
    const char* name;
    void (*stop)(Engine::Tween&, Gauge*);
    float value;
    std::vector<std::string> journal;
};

class TweenStopTest : public TweenTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TweenStopTest, StoppingRunsOnlyWhatItShould) {
    const StopCase& c = GetParam();
    Engine::Tween tween =
        Fill(1, 0.4f).SetEase(Ease::Linear).OnUpdate([&] { Note("update"); }).OnComplete([&] { Note("complete"); });
    // One of 20 linear frames, so the value is 0.05 when the stop comes.
    Frame();
    // Drops update@1 from the frame just run, so what remains was caused by the stop or came after
    // it.
    journal.clear();
    c.stop(tween, gauge);
    // Longer than the whole tween, so one that had not really stopped would show in lastSet and
    // the journal.
    Frames(30);
    // Reads lastSet, since the gauge itself no longer exists in the TargetDestroyed case.
    EXPECT_NEAR(lastSet, c.value, 1e-5);
    EXPECT_EQ(journal, c.journal);
    EXPECT_FALSE(tween.IsActive());
}

// The kill cases leave the value where it was and call nothing. Complete jumps to the end and
// calls both callbacks at once, still in frame 1.
INSTANTIATE_TEST_SUITE_P(
    Stops, TweenStopTest,
    ::testing::Values(
        StopCase{"Kill", [](Engine::Tween& t, Gauge*) { t.Kill(); }, 0.05f, {}},
        StopCase{"KillAll", [](Engine::Tween&, Gauge*) { Tweens::KillAll(); }, 0.05f, {}},
        StopCase{"KillByTarget", [](Engine::Tween&, Gauge* g) { EXPECT_EQ(Tweens::Kill(g), 1); }, 0.05f, {}},
        // The object lives until the end of the frame, and the tween with it.
        StopCase{
            "TargetDestroyed", [](Engine::Tween&, Gauge* g) { Engine::Destroy(g->gameObject()); }, 0.1f, {"update@2"}},
        StopCase{"Complete", [](Engine::Tween& t, Gauge*) { t.Complete(); }, 1.0f, {"update@1", "complete@1"}}),
    ::testing::PrintToStringParamName());

TEST_F(TweenTest, LoopsRestartAndEndlessOnesIgnoreComplete) {
    int completes = 0;
    Fill(1, 0.1f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++completes; });
    // One loop is 5 frames, so the sixth is the first of the second loop, at 0.2. Complete comes
    // once, after both loops.
    Frames(6);
    EXPECT_NEAR(gauge->value, 0.2f, 1e-5);
    Frames(10);
    EXPECT_EQ(gauge->value, 1.0f);
    EXPECT_EQ(completes, 1);

    int passes = 0;
    Engine::Sequence endless =
        Tweens::NewSequence().AppendInterval(0.1f).AppendCallback([&] { ++passes; }).SetLoops(-1);
    Frames(25);
    // An endless sequence has no end to jump to, so this call changes nothing: passes stays at 5
    // and the sequence stays active.
    endless.Complete();
    EXPECT_EQ(passes, 5);
    EXPECT_TRUE(endless.IsActive());

    // A sequence holding an endless tween runs it and never ends.
    gauge->value = 0;
    bool called = false;
    Engine::Sequence holder =
        Tweens::NewSequence().Append(Fill(1, 0.1f).SetEase(Ease::Linear).SetLoops(-1)).InsertCallback(0.05f, [&] {
            called = true;
        });
    // Two full loops and 3 frames of the third, hence 0.6.
    Frames(13);
    EXPECT_TRUE(called);
    EXPECT_NEAR(gauge->value, 0.6f, 1e-4);
    EXPECT_TRUE(holder.IsActive());
}

TEST_F(TweenTest, FromSetsTheStartAtOnceAndTweensBack) {
    gauge->value = 10;
    // From sets the gauge to 4 at once and tweens back to the 10 it held before. The end value of
    // 0 given to Fill plays no part.
    Fill(0, 0.1f).From(4);
    EXPECT_EQ(gauge->value, 4);
    Frames(5);
    EXPECT_EQ(gauge->value, 10);

    // With true the start is an offset from the current value: 10 - 20 = -10.
    Fill(0, 0.1f).From(-20, true);
    EXPECT_EQ(gauge->value, -10);
    Frames(5);
    EXPECT_EQ(gauge->value, 10);

    // Relative makes the end an offset as well: 10 + 5 = 15.
    Fill(5, 0.1f).SetRelative();
    Frames(5);
    EXPECT_EQ(gauge->value, 15);
}

TEST_F(TweenTest, CountUpReportsEveryUpdateAndEndsExactlyOnItsTarget) {
    std::vector<int> values;
    Tweens::Count(gauge, 3, 1000, 0.5f, [&](int v) { values.push_back(v); }).SetEase(Ease::Linear);
    Frames(40);
    // One report per update for 25 frames; the 15 frames after the end add none.
    ASSERT_EQ(values.size(), 25u);
    EXPECT_EQ(values.back(), 1000);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // 3 + 997 * 13 / 25 is 521.44, reported as a whole number.
    EXPECT_EQ(values[12], 521);  // 13 of 25 frames from 3 up to 1000
}

TEST_F(TweenTest, CapacityIsNoLimit) {
    Tweens::SetCapacity(2, 1);
    for (int i = 0; i < 10; ++i) Fill(1, 1);
    // All ten share one target and stay active, so a new tween does not replace an earlier one on
    // the same object. The exact count also needs no tween left over from another test.
    EXPECT_EQ(Tweens::ActiveCount(), 10u);
}

// The count is in visible characters, not bytes, and tags do not count.
struct PrefixCase {
    const char* name;
    const char* text;
    std::size_t count;
    const char* shown;
};

class RichTextPrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(RichTextPrefixTest, PrefixNeverSplitsATag) {
    EXPECT_EQ(Engine::RichText::VisiblePrefix(GetParam().text, GetParam().count), GetParam().shown);
}

// A tag is added only when a visible character after it is needed, so an opened tag may stay
// unclosed. Once the count covers all visible characters, the closing tags come along too. A <
// that starts no complete known tag is an ordinary character, as in "1 < 2" and in the color tag
// without its >. In WholeUtf8Characters two characters are six bytes.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, RichTextPrefixTest,
    ::testing::Values(
        PrefixCase{"Nothing", "ab<color=#FF0000>cd</color>", 0, ""},
        PrefixCase{"StopsBeforeATag", "ab<color=#FF0000>cd</color>", 2, "ab"},
        PrefixCase{"KeepsAnOpenedTag", "ab<color=#FF0000>cd</color>", 3, "ab<color=#FF0000>c"},
        PrefixCase{"AllEndsWithTheClosingTag", "ab<color=#FF0000>cd</color>", 4, "ab<color=#FF0000>cd</color>"},
        PrefixCase{"Bold", "<b>x</b>y", 1, "<b>x"}, PrefixCase{"OtherAnglesAreCharacters", "1 < 2 <i>", 3, "1 <"},
        PrefixCase{"WholeUtf8Characters", "\xE6\x97\xA5\xE6\x9C\xAC<b>\xE8\xAA\x9E</b>", 2, "\xE6\x97\xA5\xE6\x9C\xAC"},
        PrefixCase{"UnclosedColorIsText", "<color=#fff", 2, "<c"}),
    ::testing::PrintToStringParamName());

TEST_F(TweenTest, TypewriterShowsWholeVisibleCharactersAndCompleteShowsAll) {
    const std::string text = "Hi <color=#FF8800>chef</color>, <b>cook</b>!";
    const std::size_t visible = Engine::RichText::CountVisible(text);
    ASSERT_EQ(visible, 14u);
    std::vector<std::string> shown;
    bool done = false;
    // 14 visible characters in 0.28 seconds are one per frame, so 7 show after 7 frames.
    Engine::Tween typing = Tweens::Typewriter(gauge, text, 0.28f, [&](const std::string& s) { shown.push_back(s); })
                               .SetEase(Ease::Linear)
                               .OnComplete([&] { done = true; });
    Frames(7);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(Engine::RichText::CountVisible(shown.back()), 7u);
    for (const std::string& s : shown) {
        EXPECT_EQ(text.compare(0, s.size(), s), 0) << s;
        // The text has angle brackets in its tags alone, so unequal counts would mean that a tag
        // was cut in the middle.
        EXPECT_EQ(std::count(s.begin(), s.end(), '<'), std::count(s.begin(), s.end(), '>')) << s;
    }
    // Shows the whole text and calls OnComplete within this call, with no further frame.
    typing.Complete();
    EXPECT_EQ(shown.back(), text);
    EXPECT_TRUE(done);
}

}  // namespace
