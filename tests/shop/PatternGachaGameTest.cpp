/*
 * Plays the pattern game directly against the service, with no screen. Start prepares the tutorial
 * state, refills the machine and deals from scripted random bytes, so the constants below name the
 * same cards in each game it starts. Tests then turn cards by index and read the answer of the
 * turn, the remaining steps, the player's balances and the result text. All tests of the fixture
 * share that order: a started game first, then turns, then OnGameFinished or the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/business/UserAchievement.h"
#include "data/business/UserBuff.h"
#include "data/business/UserData.h"
#include "shop/PatternGachaGame.h"
#include "tests/shop/GachaGameFixture.h"

namespace {

using ZUV::Services::PatternGachaGame;
using ZUV::Testing::ScriptedRandom;

// Cards are numbered row by row on a board five wide, so 0, 1, 5 and 6 are the two by two block in
// the top left corner.
constexpr int kSquare[] = {0, 1, 5, 6};
// One card below the other is a step of 5: 2, 7 and 12 lie in the third column, right beside the
// square.
constexpr int kColumn[] = {2, 7, 12};
constexpr int kGemCard = 3;
constexpr int kCoinCards[] = {4, 8, 9};
constexpr int kEmptyCard = 24;

class PatternGachaGameTest : public ZuvTest::GachaGameFixture {
protected:
    void SetUp() override {
        GachaGameFixture::SetUp();
        game = PatternGachaGame(service);
    }
    // A game whose draws are all byte 0; a second game also draws its bonus row.
    PatternGachaGame& Start(bool guided) {
        FinishTutorial({"PatternHintDialog"});
        if (!guided) FinishGuidedGame();
        // A start costs one energy, and some tests start several games in a loop, so the machine
        // is filled before each.
        PatternMachine().SetEnergy(PatternMachine().MaxEnergy());
        // The script holds exactly the bytes the deal needs. The check on Remaining below fails if
        // the game draws fewer, which would mean that the cards named by the constants can no
        // longer be relied on.
        const ScriptedRandom random(Zeros(kPatternDrawBytes + (guided ? 0 : kBonusDrawBytes)));
        EXPECT_TRUE(game.Start(PatternMachine()));
        EXPECT_EQ(random.Remaining(), 0u);
        return game;
    }
    // ASSERT_TRUE returns from this helper only. A refused card fails the test and skips the rest
    // of the list, but the calling test runs on.
    void Turn(std::initializer_list<int> cards) {
        for (int card : cards) ASSERT_TRUE(game.TurnCard(card).Accepted) << "card " << card;
    }
    std::string Results() const { return ResultsOf(game); }

    PatternGachaGame game{nullptr};  // made once the service is up
};

TEST_F(PatternGachaGameTest, TheBoardHoldsBothPatternsTheBonusAndTheCoinsWithoutOverlap) {
    Start(false);
    const auto& cards = game.Cards();
    for (int card : kSquare) EXPECT_EQ(cards[card].Ingredient->IngredientId(), 301) << card;
    for (int card : kColumn) EXPECT_EQ(cards[card].Ingredient->IngredientId(), 101) << card;
    EXPECT_EQ(cards[kGemCard].BonusItem->CurrencyType, "Gem");
    for (int card : kCoinCards) EXPECT_EQ(cards[card].BonusCoin, 20) << card;
    EXPECT_EQ(game.PatternCount(0), 4);
    EXPECT_EQ(game.PatternCount(1), 3);
    EXPECT_EQ(game.RemainItemCount(), 3);  // two patterns and one bonus currency
    EXPECT_EQ(game.RemainSteps(), 5);
    // Start filled the machine, so one below the maximum shows that a game costs a single energy.
    EXPECT_EQ(PatternMachine().Energy(), PatternMachine().MaxEnergy() - 1);
}

TEST_F(PatternGachaGameTest, TheSecondPatternTakesTheFirstRandomCardWhereItFitsAndNeverOverlaps) {
    FinishTutorial({"PatternHintDialog"});
    // Keys put card 1 first (under the square), card 13 second (a column of 13, 18, 23 fits).
    std::vector<std::uint8_t> bytes = Zeros(5 + 1 + 2);
    // One key for each card in card order, and the smallest is tried first: 1 for card 1, 2 for
    // card 13, 255 for the rest. A column from card 1 would need 1, 6 and 11, and the square
    // already holds 1 and 6, so card 13 gets its turn.
    for (int card = 0; card < 25; ++card) bytes.push_back(card == 1 ? 1 : card == 13 ? 2 : 255);
    const ScriptedRandom random(bytes);
    ASSERT_TRUE(game.Start(PatternMachine()));
    for (int card : {13, 18, 23}) EXPECT_EQ(game.Cards()[card].IngredientRow, 1) << card;
    EXPECT_EQ(game.PatternCount(1), 3);
    EXPECT_FALSE(PatternGachaGame::CanAssignPattern(game.Cards(), 1, *game.IngredientList()[1].Ingredient));
    // A column from card 15 would need 15, 20 and 25, and the last card is 24.
    EXPECT_FALSE(PatternGachaGame::CanAssignPattern(game.Cards(), 15, *game.IngredientList()[1].Ingredient));  // row 3 of 5 too low
}

TEST_F(PatternGachaGameTest, TurnsPayWhatTheyFindAndARevealedCardCostsNothing) {
    const int coins = service->UserData()->UserCoin();
    const int gems = service->UserData()->UserGem();
    Start(false);
    const auto first = game.TurnCard(kSquare[0]);
    EXPECT_TRUE(first.Rewarding);
    EXPECT_EQ(first.IngredientRow, 0);
    EXPECT_FALSE(first.IngredientCompleted);
    // The same card again is refused and uses no step: the count below is 4, not 3.
    EXPECT_FALSE(game.TurnCard(kSquare[0]).Accepted);
    EXPECT_EQ(game.RemainSteps(), 4);

    const auto coin = game.TurnCard(kCoinCards[0]);
    EXPECT_FALSE(coin.Rewarding);  // coins sound like an empty card
    EXPECT_EQ(coin.Coins, 20);
    EXPECT_EQ(service->UserData()->UserCoin(), coins + 20);
    EXPECT_TRUE(game.TurnCard(kGemCard).Rewarding);
    EXPECT_EQ(service->UserData()->UserGem(), gems + 1);
    Turn({kSquare[1], kSquare[2]});
    // Five accepted turns used the five steps: two pieces of the square, the coins and the gem
    // came with three of them in between, and the refused turn did not count.
    EXPECT_EQ(game.RemainSteps(), 0);
    EXPECT_EQ(game.FoundPieces(0), 3);
    EXPECT_EQ(Owned(301), 0);  // a pattern pays only when complete
    EXPECT_EQ(Results(), "Gem x1, Coin x20");
}

// The guided case stands first, because Start(false) finishes the guided game on the service that
// the later cases share.
TEST_F(PatternGachaGameTest, TheEndOfTheStepsLeadsToOneRetryThenTheResult) {
    struct Case {
        const char* name;
        bool guided;
        std::vector<int> turns;
        bool stepsOut;
        PatternGachaGame::Ending ending;
    } cases[] = {
        {"the guided game has no retry", true, {20, 21, 22, 23, 24}, true, PatternGachaGame::Ending::Result},
        {"steps out with things left: the retry", false, {20, 21, 22, 23, 24}, true, PatternGachaGame::Ending::Retry},
        {"the last step finds the last thing", false, {}, true, PatternGachaGame::Ending::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternGachaGame::Turn last;
        Start(c.guided);
        // An empty list stands for the winning game. Three added steps make 8, just enough for the
        // four cards of the square, the three of the column and the gem. The coin cards stay
        // covered, so AllFound does not depend on them. StepsOut is true here as well, yet no
        // retry may be offered, since nothing is left to find.
        if (c.turns.empty()) {
            game.AddStep();
            game.AddStep();
            game.AddStep();
            for (int card : {0, 1, 5, 6, 2, 7, 12}) game.TurnCard(card);
            last = game.TurnCard(kGemCard);
            EXPECT_TRUE(last.AllFound);
        }
        for (int card : c.turns) last = game.TurnCard(card);
        EXPECT_EQ(last.StepsOut, c.stepsOut);
        EXPECT_EQ(game.OnGameFinished(), c.ending);
    }
}

TEST_F(PatternGachaGameTest, ARetryAddsItsStepsOncePaidByVideoOrCurrency) {
    for (const bool video : {true, false}) {
        SCOPED_TRACE(video ? "video" : "gems");
        // Read again in each round, because the round paid with gems lowers the balance. The gem
        // card is not turned in this test, so the retry's price of 5 is the only change.
        const int gems = service->UserData()->UserGem();
        Start(false);
        // The bottom row holds nothing on this board, so the steps run out with both patterns
        // still to find.
        Turn({20, 21, 22, 23, 24});
        if (video) game.GrantRetry(true);
        else game.RetryWithCurrency();
        EXPECT_EQ(game.RemainSteps(), 2);
        EXPECT_EQ(service->UserData()->UserGem(), video ? gems : gems - 5);
        Turn({15, 16});
        // The patterns are still incomplete after the two extra steps, but the retry is used up,
        // so the ending is the result.
        EXPECT_EQ(game.OnGameFinished(), PatternGachaGame::Ending::Result);
        EXPECT_EQ(game.ResultStatistic(), video ? "shopgacha_video_{0}" : "shopgacha_gem_{0}");
    }
}

TEST_F(PatternGachaGameTest, TheGuidedGameGivesFifteenStepsOnceAtOneStepLeft) {
    FinishTutorial({"PatternHintDialog", "PatternHintArrow"});  // the step before it
    {
        const ScriptedRandom random(Zeros(kPatternDrawBytes));
        ASSERT_TRUE(game.Start(PatternMachine()));
    }
    Turn({20, 21, 22});
    // The fourth turn leaves 5 - 4 = 1 step, which sets off the gift: 1 + 15 = 16.
    const auto fourth = game.TurnCard(23);
    EXPECT_TRUE(fourth.TutorialSteps);
    EXPECT_FALSE(fourth.StepsOut);
    EXPECT_EQ(game.RemainSteps(), 16);
    EXPECT_TRUE(service->IsTutorialStarted("AddStepDialog"));
}

TEST_F(PatternGachaGameTest, HintsPointAtTheRestOfAPatternBelowDinerLevelFour) {
    struct Case {
        const char* name;
        int dinerLevel;
        std::vector<int> before;
        int turned;
        // The expected cards are the diagonal neighbours that hold a piece. Card 6 has 0, 2, 10
        // and 12, and 10 is empty. The vectors are compared whole, so the order counts too.
        std::vector<int> hinted;
    } cases[] = {
        {"a square's first piece, three left", 1, {}, 0, {6}},
        {"a square's second piece leaves two: no hint", 1, {0}, 1, {}},
        {"a column of three never hints", 1, {}, 7, {}},
        {"a square's piece in the second column", 1, {}, 6, {12, 2, 0}},
        {"from diner level 4 on, none", 4, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDinerLevel(c.dinerLevel);
        Start(true);
        for (int card : c.before) game.TurnCard(card);
        game.TurnCard(c.turned);
        EXPECT_EQ(game.ShowHintAfterTurn(c.turned), c.hinted);
    }
}

// Card 8 lies in the centre as well but holds coins, not a piece, so three keys are enough for the
// draw.
TEST_F(PatternGachaGameTest, TheOpeningHintMarksACentreCardWithAPiece) {
    Start(true);
    // The centre pieces are cards 6, 7 and 12; the smallest key wins.
    const ScriptedRandom random({200, 10, 100});
    EXPECT_EQ(game.ShowOpeningHint(), 7);
    EXPECT_TRUE(game.Cards()[7].Hinted);
    game.TurnCard(0);
    EXPECT_EQ(game.ShowOpeningHint(), std::nullopt);  // only before the first turn
}

TEST_F(PatternGachaGameTest, ResultsListWhatWasPaidWithCoinsLastAndTheDoublingMarked) {
    service->GetUserBuff(2)->SetRemainTime(60);
    const int gems = service->UserData()->UserGem();
    Start(false);
    // Four added steps make 9, enough for the seven turns below.
    for (int i = 0; i < 4; ++i) game.AddStep();
    Turn({kCoinCards[0], kSquare[0], kSquare[1], kSquare[2], kSquare[3], kCoinCards[1], kGemCard});
    EXPECT_EQ(Owned(301), 6);  // 3 doubled by the buff
    EXPECT_EQ(service->UserData()->UserGem(), gems + 1);
    // The first coins were found before anything else, yet they stand last, summed as 20 + 20. The
    // gem is paid once, so the buff doubles the ingredient alone.
    EXPECT_EQ(Results(), "301 x6 (bonus), Gem x1, Coin x40");
    // Only ingredient rows count here; the gem and the coins are in the text but not in this
    // number.
    EXPECT_EQ(game.IngredientEntryCount(), 1);
    EXPECT_EQ(game.ResultStatistic(), "shopgacha_{0}");

    // Stored reads the database, so the changes have to be written out before the queries.
    Commit();
    EXPECT_EQ(Stored("SELECT quantity FROM user_ingredient WHERE ingredient_id = 301"), "6");
    EXPECT_EQ(Stored("SELECT pattern_discovered FROM user_ingredient WHERE ingredient_id = 301"), "1");
    EXPECT_EQ(Stored("SELECT user_gem FROM user_data"), std::to_string(gems + 1));
}

TEST_F(PatternGachaGameTest, OnlyAResultOfBothIngredientsCountsForItsAchievement) {
    const auto counted = [this] {
        for (const auto& row : service->UserAchievementList())
            if (row->AchievementType() == "GachaBothIngredient") return row->Amount();
        // With no such row the result is -1, which fails both checks below instead of passing for
        // a count of 0.
        return -1;
    };
    Start(false);
    for (int i = 0; i < 4; ++i) game.AddStep();
    Turn({kSquare[0], kSquare[1], kSquare[2], kSquare[3]});
    game.CountResultAchievement();
    EXPECT_EQ(counted(), 0) << "one ingredient";
    // The column completes the second ingredient, so the same call that counted nothing before now
    // counts one.
    Turn({kColumn[0], kColumn[1], kColumn[2]});
    ASSERT_EQ(game.IngredientEntryCount(), 2);
    game.CountResultAchievement();
    EXPECT_EQ(counted(), 1);
}

TEST_F(PatternGachaGameTest, AnEmptyMachineGivesNoGame) {
    // The Start helper would refill the machine, so this test calls the game itself. The last
    // check makes sure that a refused start does not take the energy below 0.
    PatternMachine().SetEnergy(0);
    FinishTutorial({"PatternHintDialog"});
    EXPECT_FALSE(game.Start(PatternMachine()));
    EXPECT_FALSE(game.Playing());
    EXPECT_FALSE(game.TurnCard(0).Accepted);
    EXPECT_EQ(PatternMachine().Energy(), 0);
}

// StepText is static and needs neither a game nor the service, so this is a plain TEST without the
// fixture.
TEST(PatternGachaGameStepText, TheCounterWarnsInRed) {
    EXPECT_EQ(PatternGachaGame::StepText(3, true), "<color=#FF0000>3</color>");
    EXPECT_EQ(PatternGachaGame::StepText(3, false), "3");
}

}  // namespace
