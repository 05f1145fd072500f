/*
 * Checks the event's reward track in its two ways of opening. With no levels given it is laid out
 * at once and leaves input free; with levels just paid it scrolls to them, plays them one by one
 * and blocks input until the last animation ends. Reach() sets the user's level and points, and
 * must come before Open(), which shows and fills the track. The collection cases carry their own
 * times, and one test steps the clock to just before and just after each of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/business/EventReward.h"
#include "data/business/UserData.h"
#include "events/EventRewardElementView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/events/EventBoardFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZUV::Views::EventRewardElementView;
using ZuvTest::PrintTo;

class EventRewardPanelTest : public ZuvTest::EventBoardFixture {
protected:
    // Two levels of the five paid, 40 points towards the third.
    void Reach(int level, int points) {
        // The points count towards the next level, not from the start of the event: Reach(2, 40)
        // makes level 3 show 40/150.
        service->UserData()->SetCurrentEventRewardLevel(level);
        service->UserData()->SetUserEventPoint(points);
    }
    void Open(std::vector<int> levels) {
        // An empty list means a plain opening; otherwise these are the levels to play, in rising
        // order, since the tests take the last one as the highest.
        Track()->Show(true);
        Track()->Init(std::move(levels));
    }
    // Levels count from 1 and the list from 0. There is no range check, so a caller keeps within
    // the five levels.
    static EventRewardElementView* Cell(int level) { return Track()->ElementList()[static_cast<std::size_t>(level - 1)].Get(); }
    static bool Claimed(int level) { return Cell(level)->ClaimedContainer->activeSelf(); }
    // The cell's centre in the scroll view's space, whose origin is the view's top edge.
    static float ScrolledY(int level) {
        // Brings the layout up to date first, as positions read before that could be stale.
        Engine::UI::Canvas::ForceUpdateCanvases();
        // Two parents up from a cell: the grid that holds it, then the scroll view. Points below
        // the view's top edge have a negative y.
        const Engine::Transform* scroll = Cell(level)->transform()->parent()->parent();
        return scroll->InverseTransformPoint(Cell(level)->transform()->position()).y;
    }
};

TEST_F(EventRewardPanelTest, APlainOpeningLaysEachLevelOutWithoutMoving) {
    Reach(2, 40);
    Open({});
    ASSERT_EQ(Track()->ElementList().size(), 5u);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Track()->EventProgressText->text(), "Rewards reached 2/5");
    EXPECT_EQ(Track()->EventTitleText->text(), service->GetOtherText("EventTitleText", 1));
    for (int level = 1; level <= 5; ++level) {
        auto* cell = Cell(level);
        // With Reach(2, 40) levels 1 and 2 are reached, 3 is the next one, and 4 and 5 lie beyond
        // it.
        const bool reached = level <= 2;
        EXPECT_EQ(Claimed(level), reached) << level;
        EXPECT_EQ(cell->LevelFrame->sprite().name, reached ? "event_reward_number_frame" : "event_reward_number_frame_empty");
        EXPECT_EQ(cell->LevelFrame->type(), reached ? Engine::UI::Image::Type::Simple : Engine::UI::Image::Type::Sliced);
        EXPECT_EQ(cell->LevelText->text(), reached ? std::to_string(level) : "<color=#605E57>" + std::to_string(level) + "</color>");
        EXPECT_EQ(cell->TopFrame->activeSelf(), level > 1) << level;
        EXPECT_EQ(cell->NextText->gameObject()->activeSelf(), level == 3) << level;
        EXPECT_EQ(cell->ProgressContainer->activeSelf(), level == 3) << level;
        // The bar of level 3 stays at 0 despite its 40 points; the partial progress appears in the
        // text alone.
        EXPECT_FLOAT_EQ(cell->BarProgress->transform()->localScale().y, reached ? 1 : 0) << level;
    }
    EXPECT_EQ(Cell(3)->ProgressText->text(), "40/150");
    EXPECT_EQ(Cell(1)->RewardText->text(), "Coin x 500");
    EXPECT_EQ(Cell(1)->RewardIcon->sprite().name, "icon_coin");
    EXPECT_EQ(Cell(3)->RewardText->text(), service->GetUIText("FruitText") + " x 5");
    EXPECT_EQ(Cell(4)->RewardText->text(), "Hat") << "a customization has no amount";
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(Track()->ElementGrid.Get())->anchoredPosition().y, 0);
}

// The collection of the levels just paid: where it scrolls, and when each cell has played.
struct Collection {
    // Ends up in the name of the test, so it must be unique and hold just letters, digits or
    // underscores.
    std::string name;
    std::vector<int> levels;
    // The level before the first collected one, or level 1 when there is none before: {3, 4}
    // scrolls to 2.
    int scrolledTo;
    std::vector<double> claimedAt;  // when each collected level shows its claimed mark
    // When input is freed again. Two levels and the arrow give 2 * 1.2 + 0.9 = 3.3; after level 5
    // no arrow follows, which leaves 1.2.
    double endsAt;
};

class EventRewardCollectionTest : public EventRewardPanelTest, public ::testing::WithParamInterface<Collection> {};

TEST_P(EventRewardCollectionTest, TheLevelsPlayOneAfterTheOtherAndTheArrowMovesOn) {
    const Collection& c = GetParam();
    // The levels count as paid before the track opens, so the animation only catches up with the
    // stored state.
    Reach(c.levels.back(), 5);
    Open(c.levels);
    EXPECT_TRUE(Blocked());
    EXPECT_NEAR(ScrolledY(c.scrolledTo), -EventRewardElementView::kScrollOffset, 0.01f);
    const int next = c.levels.back() + 1;
    for (int level : c.levels) {
        EXPECT_FALSE(Claimed(level)) << level;
        // A level waiting for its turn shows a full count, as 150/150 for level 3.
        EXPECT_EQ(Cell(level)->ProgressText->text(), std::to_string(Cell(level)->EventReward()->RequireEventPoint()) + "/" +
                                                        std::to_string(Cell(level)->EventReward()->RequireEventPoint()));
    }
    // After level 5 there is no next cell, and Cell(6) would read past the list.
    if (next <= 5) {
        EXPECT_FALSE(Cell(next)->NextText->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(Cell(next)->BarArrow.Get())->anchoredPosition().y, 70);
    }
    double now = 0;
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
        // The variable now holds the time already waited. For TwoAtOnce the waits are 1.05 and
        // 0.1, then 2.3 - 0.05 - 1.15 = 1.1 and 0.1, so each mark is checked 0.05 s before and
        // after its time.
        ASSERT_EQ(Run("wait " + std::to_string(c.claimedAt[i] - 0.05 - now)), "");
        EXPECT_FALSE(Claimed(c.levels[i])) << c.levels[i];
        ASSERT_EQ(Run("wait 0.1"), "");
        EXPECT_TRUE(Claimed(c.levels[i])) << c.levels[i];
        now = c.claimedAt[i] + 0.05;
    }
    ASSERT_EQ(Run("wait " + std::to_string(c.endsAt - 0.05 - now)), "");
    EXPECT_TRUE(Blocked());
    ASSERT_EQ(Run("wait 0.1"), "");
    EXPECT_FALSE(Blocked());
    if (next <= 5) {
        EXPECT_TRUE(Cell(next)->NextText->gameObject()->activeSelf());
        // The arrow has travelled from 70 to its resting place near 0.5.
        EXPECT_NEAR(Engine::UI::RectTransform::Of(Cell(next)->BarArrow.Get())->anchoredPosition().y, 0.5f, 0.01f);
    }
    EXPECT_EQ(Track()->EventProgressText->text(), "Rewards reached " + std::to_string(c.levels.back()) + "/5");
}

// A level is claimed 1.1 s into its 1.2 s (0.3 s sooner without the bar before it, at level 1); the
// arrow of the next level takes 0.9 s.
INSTANTIATE_TEST_SUITE_P(
    Levels, EventRewardCollectionTest,
    ::testing::Values(Collection{"FirstLevel", {1}, 1, {0.8}, 1.8},
                      Collection{"TwoAtOnce", {3, 4}, 2, {1.1, 2.3}, 3.3},
                      Collection{"TheLastLevel", {5}, 4, {1.1}, 1.2}),
    ::testing::PrintToStringParamName());

}  // namespace
