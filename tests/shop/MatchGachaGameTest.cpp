/*
 * Plays the match machine on one known board and checks what turned cards cost, pay and end. Start
 * feeds the board draw with zero bytes, so the tests can name cards by plain numbers; Try then
 * turns two of them and hands back the second turn. A turn that counts takes one step, from six at
 * the start, and the tests spend these steps to reach the ending they want. Winnings are read as
 * text, from the owned amounts or from the database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/business/UserBuff.h"
#include "data/business/UserData.h"
#include "shop/MatchGachaGame.h"
#include "tests/shop/GachaGameFixture.h"

namespace {

using Kind = ZUV::Services::MatchGachaGame::Turn::Kind;
using ZUV::Services::MatchGachaGame;
using ZUV::Testing::ScriptedRandom;

class MatchGachaGameTest : public ZuvTest::GachaGameFixture {
protected:
    void SetUp() override {
        GachaGameFixture::SetUp();
        SetDinerLevel(5);  // the event machine's boards start there
        // With the tutorial behind the player the board follows the random order, not the guided
        // game's fixed first pair.
        FinishGuidedGame();
        game = MatchGachaGame(service);
    }
    // May be called again within a test, as the energy is refilled each time. The board must use
    // up exactly 25 bytes (16 + 8 + 1); any left over would mean that the game draws differently
    // from what the card numbers assume.
    void Start() {
        MatchMachine().SetEnergy(MatchMachine().MaxEnergy());
        const ScriptedRandom random(Zeros(kMatchDrawBytes));
        ASSERT_TRUE(game.Start(MatchMachine()));
        ASSERT_EQ(random.Remaining(), 0u);
    }
    MatchGachaGame::Turn Try(int first, int second) {
        EXPECT_EQ(game.TurnCard(first).Result, Kind::First);
        return game.TurnCard(second);
    }
    std::string Results() const { return ResultsOf(game); }

    MatchGachaGame game{nullptr};  // made once the service is up
};

TEST_F(MatchGachaGameTest, FivePairsLieOnTenCardsAndSixCardsStayEmpty) {
    Start();
    EXPECT_EQ(game.BoardText(), "Vege 1 | Vege 1 | Meat 2 | Gem | Cash");
    for (int card = 0; card < 10; ++card) EXPECT_EQ(game.Cards()[card].Item, card / 2) << card;
    for (int card = 10; card < 16; ++card) EXPECT_EQ(game.ItemOf(card), nullptr) << card;
    EXPECT_EQ(game.RemainSteps(), 6);
    EXPECT_EQ(MatchMachine().Energy(), MatchMachine().MaxEnergy() - 1);
}

TEST_F(MatchGachaGameTest, TheGuidedGameKeepsItsFirstPairOnCardsFiveAndSix) {
    service->GetUserTutorial("FinishDialog")->SetActionType("Started");
    MatchMachine().SetEnergy(1);
    // Two of the 16 cards are fixed, so only 14 need an order byte: 23 bytes in all instead of 25.
    const ScriptedRandom random(Zeros(14 + 8 + 1));
    ASSERT_TRUE(game.Start(MatchMachine()));
    EXPECT_EQ(game.Cards()[5].Item, 0);
    EXPECT_EQ(game.Cards()[6].Item, 0);
    EXPECT_EQ(game.Cards()[0].Item, 1);  // then the other cards in their random order
}

TEST_F(MatchGachaGameTest, TriesPayPairsAndTurnMismatchesBack) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> tries;
        Kind last;
        int element;  // revealed by the last try
        const char* results;
    } cases[] = {
        {"an empty first card never matches", {{10, 0}}, Kind::Mismatch, -1, ""},
        {"two different rewards", {{0, 4}}, Kind::Mismatch, -1, ""},
        {"a pair", {{4, 5}}, Kind::Match, 2, "102 x1"},
        {"equal rewards found apart merge and reveal their elements in turn", {{2, 3}, {1, 0}}, Kind::Match, 1, "301 x2"},
        {"currencies", {{7, 6}}, Kind::Match, 3, "Gem x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        MatchGachaGame::Turn last;
        // Only the last try is compared. In the merging case cards 2 and 3 hold item 1 but reveal
        // element 0, being the first tomato pair found; cards 1 and 0 then reveal element 1.
        for (const auto& [first, second] : c.tries) last = Try(first, second);
        EXPECT_EQ(last.Result, c.last);
        EXPECT_EQ(last.Element, c.element);
        EXPECT_EQ(Results(), c.results);
        if (c.last == Kind::Mismatch) {
            EXPECT_FALSE(game.Cards()[c.tries.back().first].Shown);
        }
    }
}

TEST_F(MatchGachaGameTest, APairPaysAtOnceDoubledByTheBuffWhileTheResultShowsItsOwnAmount) {
    service->GetUserBuff(2)->SetRemainTime(60);
    const int tomatoes = Owned(301);
    const int cash = service->UserData()->UserCash();
    Start();
    Try(0, 1);
    Try(2, 3);
    Try(8, 9);
    // Two tomato pairs of 1 each are doubled to 4 owned, while the result adds up the undoubled 2
    // and marks it as bonus. The cash pair pays its plain 1.
    EXPECT_EQ(Owned(301), tomatoes + 4);
    EXPECT_EQ(service->UserData()->UserCash(), cash + 1);
    EXPECT_EQ(Results(), "301 x2 (bonus), Cash x1");
    EXPECT_EQ(game.IngredientEntryCount(), 1);
    Commit();
    EXPECT_EQ(Stored("SELECT quantity || ':' || pattern_discovered FROM user_ingredient WHERE ingredient_id = 301"),
              std::to_string(tomatoes + 4) + ":1");
    EXPECT_EQ(Stored("SELECT user_cash FROM user_data"), std::to_string(cash + 1));
}

TEST_F(MatchGachaGameTest, TheStepsEndOnlyWhenATryIsResolvedOrNoSecondCardIsLeft) {
    Start();
    Try(10, 11);
    EXPECT_FALSE(Try(12, 13).StepsOut);
    EXPECT_EQ(game.TurnCard(0).Result, Kind::First);
    const auto last = game.TurnCard(1);
    EXPECT_EQ(last.Result, Kind::Match);
    EXPECT_TRUE(last.StepsOut);
    EXPECT_EQ(game.OnGameFinished(), MatchGachaGame::Ending::Retry);

    // The retry's two steps, spent on a first card and one more try's first card: the game still ends.
    game.RetryWithCurrency();
    Try(14, 15);
    game.AddStep();
    // Cards 14 and 15 use up the retry's steps, and the added step pays for card 2 alone. With no
    // step left for a partner, the first card itself has to report the end.
    const auto lone = game.TurnCard(2);
    EXPECT_EQ(lone.Result, Kind::First);
    EXPECT_TRUE(lone.StepsOut);
    EXPECT_EQ(game.OnGameFinished(), MatchGachaGame::Ending::Result);
    EXPECT_EQ(game.ResultStatistic(), "shopgacha_gem_{0}");
}

TEST_F(MatchGachaGameTest, TheFifthPairFoundOnTheLastStepGoesStraightToTheResult) {
    Start();
    // Four added steps make ten, just enough for five pairs. The last pair brings the steps to 0,
    // but finding everything takes precedence, so StepsOut stays false and no retry is offered.
    for (int i = 0; i < 4; ++i) game.AddStep();
    for (int pair = 0; pair < 5; ++pair) {
        const auto found = Try(2 * pair, 2 * pair + 1);
        EXPECT_EQ(found.AllFound, pair == 4);
        EXPECT_FALSE(found.StepsOut);
    }
    EXPECT_EQ(game.RemainSteps(), 0);
    EXPECT_EQ(game.OnGameFinished(), MatchGachaGame::Ending::None);
    EXPECT_EQ(game.TurnCard(12).Result, Kind::Ignored);
}

TEST_F(MatchGachaGameTest, ARevealedCardAndAnEmptyMachineAreIgnored) {
    Start();
    game.TurnCard(0);
    EXPECT_EQ(game.TurnCard(0).Result, Kind::Ignored);
    EXPECT_EQ(game.RemainSteps(), 5);
    MatchMachine().SetEnergy(0);
    // The failed start also ends play on the old board: card 3 was still face down there, yet
    // turning it is ignored.
    EXPECT_FALSE(game.Start(MatchMachine()));
    EXPECT_EQ(game.TurnCard(3).Result, Kind::Ignored);
}

TEST_F(MatchGachaGameTest, AddStepDialogStartsAtTwoStepsLeftAndGivesNoSteps) {
    service->GetUserTutorial("AddStepDialog")->SetActionType("None");
    Start();
    Try(10, 11);
    EXPECT_FALSE(service->IsTutorialStarted("AddStepDialog"));
    Try(12, 13);
    EXPECT_TRUE(service->IsTutorialStarted("AddStepDialog"));
    EXPECT_EQ(game.RemainSteps(), 2);
}

}  // namespace
