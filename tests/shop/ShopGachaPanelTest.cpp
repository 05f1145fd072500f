/*
 * Plays the pattern game through its panel, with tap scripts on the real views, and compares the
 * screen with the game behind it and with the stored rows. The board comes from a seeded random
 * stream, not from fixed cards, so the tests ask the running game which cards hold a piece, a
 * bonus or nothing and tap those. The waits in the scripts matter: they give the panel time to
 * deal, to turn cards and to open its retry and result boxes before the next check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/views/GameOverlayView.h"
#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "shop/ShopGachaPanelView.h"
#include "shop/ShopGachaResultView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shop/ShopGachaTileView.h"
#include "platform/ui/Text.h"
#include "tests/shop/ShopGamesFixture.h"

namespace {

using ZUV::Services::PatternGachaGame;

constexpr const char* kGame = "Canvas/ShopGachaPanelView/Content/";

// Each tap carries its own half second, so that one card is dealt with before the next is tapped.
std::string TileTap(int card) {
    return std::string("tap ") + kGame + "Board/TileViewContainer/ShopGachaTile" + std::to_string(card) + "/ItemButton\nwait 0.5\n";
}

class ShopGachaPanelTest : public ZuvTest::ShopGamesFixture {
protected:
    ZUV::Views::ShopGachaPanelView& Panel() { return *Views()->ShopGachaPanelView; }
    const PatternGachaGame& Game() { return *Panel().Game(); }
    // Cards not yet turned that hold what `holds` asks for.
    std::vector<int> Cards(const std::function<bool(const PatternGachaGame::Card&)>& holds) {
        // Turned cards are left out, so a list taken earlier goes stale after taps and has to be
        // taken again, as the tests do with the blanks.
        std::vector<int> cards;
        for (int i = 0; i < PatternGachaGame::kCardCount; ++i)
            if (!Game().Cards()[static_cast<std::size_t>(i)].Shown && holds(Game().Cards()[static_cast<std::size_t>(i)])) cards.push_back(i);
        return cards;
    }
    void TapCards(const std::vector<int>& cards) {
        std::string script;
        for (int card : cards) script += TileTap(card);
        Taps(script);
    }
    void OpenGame() {
        OpenShop();
        Taps(std::string("tap ") + kShop + "NormalGachaBoard/NormalGachaButton\nwait 5");
    }
};

TEST_F(ShopGachaPanelTest, AWholeGamePlayedByTapPaysWhatItFindsAndEveryRowReachesTheFile) {
    auto& machine = *service->GetUserShopGachaByEventId(0);
    const int energy = machine.Energy();
    const int coins = service->UserData()->UserCoin();
    const int gems = service->UserData()->UserGem();
    OpenGame();
    ASSERT_TRUE(Panel().IsShowing());
    EXPECT_EQ(machine.Energy(), energy - 1);
    const auto first = Game().IngredientList()[0].Ingredient;
    // Taken before the first tap, since the completed pattern is added to this stock.
    const int stock = service->GetUserIngredient(first->IngredientId())->Quantity();
    EXPECT_EQ(Panel().AttemptCountText->text(), "5");

    // The first pattern whole, then a card with nothing: the steps run out with the second left.
    const std::vector<int> pieces = Cards([](const auto& card) { return card.IngredientRow == 0; });
    // A game has five steps, so a pattern of at most four cards can be completed and still leaves
    // a step for a blank.
    ASSERT_LE(pieces.size(), 4u);
    TapCards(pieces);
    EXPECT_EQ(service->GetUserIngredient(first->IngredientId())->Quantity(), stock + Game().IngredientList()[0].IngredientQuantity);
    const auto iconSide = [this](int card) {
        // Only the width is compared; sizeDelta also holds the height.
        return Engine::UI::RectTransform::Of(Panel().TileViewList()[static_cast<std::size_t>(card)]->ItemIcon->gameObject())
            ->sizeDelta()
            .x;
    };
    EXPECT_EQ(iconSide(pieces.front()), 60) << "an ingredient's icon is 60 x 60";
    std::vector<int> blanks = Cards([](const auto& card) { return !card.HoldsAnything(); });
    // What the pattern left of the five steps, for example 1 after four pieces. Spending exactly
    // this on blanks ends the steps with the second pattern unfound, which is what brings up the
    // retry.
    const int rest = Game().RemainSteps();
    TapCards(std::vector<int>(blanks.begin(), blanks.begin() + rest));
    Taps("wait 2");
    ASSERT_TRUE(Panel().RetryContainer.IsOpen());
    EXPECT_EQ(Panel().AttemptCountText->text(), "<color=#FF0000>0</color>");

    // The retry for gems, spent on the bonus currency: the result after that.
    Taps(std::string("tap ") + kGame + "RetryContainer/RetryContainerContent/GemRetryButton\nwait 0.5");
    EXPECT_EQ(Panel().AttemptCountText->text(), "2");
    std::vector<int> bonus = Cards([](const auto& card) { return card.BonusItem.has_value(); });
    // Noted before the blank is added, because afterwards the list is never empty and its first
    // card need not be a currency.
    const bool bonusFirst = !bonus.empty();
    blanks = Cards([](const auto& card) { return !card.HoldsAnything(); });
    // The retry gives two steps. With one bonus card the blank fills the second step; with two,
    // the resize cuts the blank off.
    bonus.push_back(blanks.front());
    bonus.resize(2);
    TapCards(bonus);
    if (bonusFirst) {
        EXPECT_EQ(iconSide(bonus.front()), 50) << "a currency's icon is 50 x 50";
    }
    Taps("wait 4");
    ASSERT_TRUE(Panel().ResultContainer.IsOpen());
    EXPECT_TRUE(Panel().ResultList()[0]->gameObject()->activeSelf());
    // The completed ingredient is the first result row, so a bonus found is the second. It may be
    // a currency other than gems, and then the gem balance shows only the retry's price of 5.
    const int paidGems = Game().ResultEntries().size() > 1 && Game().ResultEntries()[1].CurrencyType == "Gem"
                             ? Game().ResultEntries()[1].CurrencyAmount : 0;

    Commit();
    EXPECT_EQ(Stored("SELECT quantity FROM user_ingredient WHERE ingredient_id = " + std::to_string(first->IngredientId())),
              std::to_string(stock + Game().IngredientList()[0].IngredientQuantity));
    EXPECT_EQ(Stored("SELECT energy FROM user_shop_gacha WHERE shop_gacha_id = 1"), std::to_string(energy - 1));
    EXPECT_EQ(Stored("SELECT user_gem FROM user_data"), std::to_string(gems - 5 + paidGems));
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), std::to_string(coins));

    // A next game costs one more energy; declining its retry leads to the result, and confirm
    // leaves through the scene switch, closing the game and the shop.
    Taps(std::string("tap ") + kGame + "ResultContainer/ResultContainerContent/ContinueContainer/RestartButton\nwait 6");
    EXPECT_EQ(machine.Energy(), energy - 2);
    EXPECT_EQ(Game().RemainSteps(), 5);
    blanks = Cards([](const auto& card) { return !card.HoldsAnything(); });
    // Five blanks use up the whole new game without a find, so its result box shows the text in
    // place of the grid.
    TapCards(std::vector<int>(blanks.begin(), blanks.begin() + 5));
    Taps(std::string("wait 2\ntap ") + kGame + "RetryContainer/RetryContainerContent/CloseRetryButton\nwait 4");
    ASSERT_TRUE(Panel().ResultContainer.IsOpen());
    EXPECT_FALSE(Panel().ResultGrid->activeSelf());
    EXPECT_TRUE(Panel().NoItemFoundText->activeSelf());
    Taps(std::string("tap ") + kGame + "ResultContainer/ResultContainerContent/ConfirmResultButton\nwait 3");
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_FALSE(Views()->ShopPanelView->IsShowing());
}

TEST_F(ShopGachaPanelTest, AMachineWithoutEnergyGivesNoGameAndNoNextOne) {
    auto& machine = *service->GetUserShopGachaByEventId(0);
    OpenShop();
    // Emptied after the shop has opened. The panel is then shown and given the machine directly,
    // without the shop's button.
    machine.SetEnergy(0);
    Panel().Show(true);
    Panel().Init(service->GetUserShopGachaByEventId(0));
    Taps("wait 2");
    EXPECT_FALSE(Game().Playing());
    // The result box covers the board; a card reached anyway turns nothing.
    Panel().TileViewList()[12]->OnItemButtonClick();
    EXPECT_EQ(Game().UsedSteps(), 0);
    EXPECT_FALSE(Game().Cards()[12].Shown);
    EXPECT_TRUE(Panel().ResultContainer.IsOpen());
    EXPECT_FALSE(Panel().ContinueContainer->activeSelf());
    EXPECT_EQ(Panel().CannotContinueText->text(), service->GetUIText("ShopGachaPanelText11"));
}

// A next game whose draw finds nothing for the player's level hands the screen back: the
// restart's blocker goes as the empty result box opens, and confirm leaves.
TEST_F(ShopGachaPanelTest, ANextGameThatDrawsNothingLeavesTheResultBoxTappable) {
    OpenGame();
    ASSERT_TRUE(Game().Playing());
    service->UserData()->SetDinerLevel(999);  // no pattern pair is drawn that high
    // The game is still running, so its result box with the restart button is not open; the
    // handler is called directly.
    Panel().OnRestartButtonClick();
    Taps("wait 3");
    EXPECT_FALSE(Game().Playing());
    ASSERT_TRUE(Panel().ResultContainer.IsOpen());
    // With the blocker still up, the confirm tap below could not reach its button and the player
    // would be stuck.
    EXPECT_FALSE(Views()->GameOverlayView->UIBlockerOverlay->activeSelf());
    Taps(std::string("tap ") + kGame + "ResultContainer/ResultContainerContent/ConfirmResultButton\nwait 3");
    EXPECT_FALSE(Panel().IsShowing());
}

}  // namespace
