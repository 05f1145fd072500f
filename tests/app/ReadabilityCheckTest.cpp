/*
 * Checks the readability checker against a small board that passes, then against the same board
 * spoiled in one way at a time. The fixture builds the board, a Spoil entry changes it, and
 * Findings lays it out, collects the draw list and returns what the checker reports. Two further
 * tests cover cases that lift a finding and the checker's contrast, text size and placeholder
 * rules by themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "tests/platform/UIFixture.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ReadabilityCheck.h"

namespace {

using ZuvTest::PrintTo;
using ZuvTest::ReadabilityCheck;

constexpr Engine::Color kBoard{0.35f, 0.23f, 0.13f, 1};  // a dark brown board
constexpr Engine::Color kWhite{1, 1, 1, 1};

// A board with a white title and two buttons side by side: readable, on the screen, apart. Each case spoils it once.
class ReadabilityCheckTest : public ZuvTest::UIFixture {
public:
    // The buttons are 200 wide with centres 400 apart, which leaves a gap of 200 between them.
    ReadabilityCheckTest() {
        board = MakeBox("Board", canvas, 0, 0, 1000, 1200);
        board->GetComponent<Engine::UI::Image>()->SetColor(kBoard);
        title = MakeBox("Title", board, 0, 400, 800, 90, false)->AddComponent<Engine::UI::Text>();
        title->SetFontSize(60);
        title->SetColor(kWhite);
        title->SetText("Recipes");
        left = MakeButton("Left", board, -200, -400)->gameObject();
        right = MakeButton("Right", board, 200, -400)->gameObject();
    }

    // The frame and the forced canvas update come before the collection, so that a change made
    // just before the call is in the items judged.
    std::vector<std::string> Findings() {
        Frame();
        Engine::UI::Canvas::ForceUpdateCanvases();
        std::vector<Engine::DrawItem> items;
        Engine::CollectDrawList(items);
        return ReadabilityCheck::Findings(items, canvas);
    }
    static void Move(Engine::GameObject* object, Engine::Vector2 to) {
        Engine::UI::RectTransform::Of(object)->SetAnchoredPosition(to);
    }

    Engine::GameObject* board;
    Engine::UI::Text* title;
    Engine::GameObject* left;
    Engine::GameObject* right;
};

TEST_F(ReadabilityCheckTest, AReadableBoardHasNoFinding) { EXPECT_EQ(Findings(), std::vector<std::string>{}); }

struct Spoil {
    const char* name;
    std::function<void(ReadabilityCheckTest&)> apply;
    const char* finding;  // a part of the one finding, after the object's path
};

class ReadabilityCheckSpoilTest : public ReadabilityCheckTest, public ::testing::WithParamInterface<Spoil> {};

TEST_P(ReadabilityCheckSpoilTest, NamesTheObjectAndTheFigure) {
    GetParam().apply(*this);
    const std::vector<std::string> findings = Findings();
    // Exactly one finding: a spoil that set off a second rule would blur which one is tested.
    // Stopping here also keeps findings[0] from being read on an empty list.
    ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
    EXPECT_NE(findings[0].find(GetParam().finding), std::string::npos) << findings[0];
}

// The figures follow from the layout. The right button moved to x 500 has its centre at 540 + 500
// = 1040, so it spans 940 to 1140 on a screen 1080 wide. Moved to -50 it starts at -150, while the
// left one ends at -100, hence an overlap of 50. The board raised by 500 reaches 960 + 500 + 600 =
// 2060, above 1920.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadabilityCheckSpoilTest,
    ::testing::Values(
        Spoil{"LabelInItsBackgroundsColour", [](auto& t) { t.title->SetColor(kBoard); },
              "Canvas/Board/Title: contrast 1.0:1 below 4.5:1 (#593B21 on #593B21, size 60)"},
        Spoil{"DarkGreyOnBrown", [](auto& t) { t.title->SetColor({0.2f, 0.2f, 0.2f, 1}); }, "Title: contrast 1.2:1"},
        // Small text needs 4.5:1: mid grey on the brown passes as large text only.
        Spoil{"SmallGreyText", [](auto& t) {
                  // This pair gives about 4.1:1, short of 4.5:1.
                  t.title->SetFontSize(40);
                  t.title->SetColor({0.75f, 0.62f, 0.5f, 1});
              },
              "below 4.5:1"},
        Spoil{"ButtonMovedPastTheEdge", [](auto& t) { t.Move(t.right, {500, -400}); },
              "Canvas/Board/Right: button at 940.0,510.0 200.0x100.0 leaves the screen 0.0,0.0 1080.0x1920.0"},
        Spoil{"ImageOffTheTop", [](auto& t) { t.Move(t.board, {0, 500}); }, "Canvas/Board: image at"},
        Spoil{"ButtonsOverlapping", [](auto& t) { t.Move(t.right, {-50, -400}); },
              "Canvas/Board/Left: button overlaps Canvas/Board/Right by 50.0x100.0"},
        Spoil{"TextCutToItsFirstLine", [](auto& t) { t.title->SetText("A title far too long for one line of its box"); },
              "Title: text 144.0 high in a box 90.0 high (lines cut)"},
        Spoil{"TextRunningPastItsBox", [](auto& t) {
                  t.title->SetHorizontalOverflow(Engine::UI::Text::HorizontalWrap::Overflow);
                  t.title->SetText("A title too long for its box");
              },
              "Title: text 840.0 wide in a box 800.0 wide"},
        Spoil{"SquarePlaceholder", [](auto& t) { t.title->SetText("You got [AMOUNT] right"); },
              "unfilled placeholder in \"You got [AMOUNT] right\""},
        Spoil{"NumberedPlaceholder", [](auto& t) { t.title->SetText("Level {0}"); }, "unfilled placeholder"}),
    ::testing::PrintToStringParamName());

TEST_F(ReadabilityCheckTest, AnOutlineOrAPanelAboveMakesALabelReadableOrTheButtonsOutOfPlay) {
    // Alone, the board's own colour would leave the title at 1.0:1; the white outline is what
    // lifts the finding.
    title->SetColor(kBoard);
    auto* outline = title->gameObject()->AddComponent<Engine::UI::Outline>();
    outline->SetEffectColor({1, 1, 1, 1});
    // Buttons covered by a panel above cannot be tapped, so their overlap is no finding.
    Move(right, {-100, -400});
    // Made after the board and 300 high around the same y, it covers both buttons whole.
    MakeBox("Panel", canvas, 0, -400, 1000, 300)->GetComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 1});
    EXPECT_EQ(Findings(), std::vector<std::string>{});
}

// Black on white is (1 + 0.05) / (0 + 0.05) = 21. A size of 56 counts as large with the flag set,
// 54 without it does not. The last line holds what must not be taken for a placeholder: markup
// tags, a letter in braces and a bracketed word in mixed case.
TEST(ReadabilityFiguresTest, ContrastAndLargeTextFollowWcag) {
    EXPECT_NEAR(ReadabilityCheck::ContrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21, 0.01);
    EXPECT_NEAR(ReadabilityCheck::ContrastRatio({0.4627f, 0.4627f, 0.4627f, 1}, {1, 1, 1, 1}), 4.54, 0.02);
    EXPECT_FALSE(ReadabilityCheck::IsLargeText(54, false));
    EXPECT_TRUE(ReadabilityCheck::IsLargeText(72, false));
    EXPECT_TRUE(ReadabilityCheck::IsLargeText(56, true));
    EXPECT_FALSE(ReadabilityCheck::HasUnfilledPlaceholder("[b]<color=#FF0000>x</color> {x} [Amount]"));
}

}  // namespace
