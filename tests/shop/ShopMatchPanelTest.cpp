#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserTool.h"
#include "platform/Format.h"
#include "platform/ui/Text.h"
#include "shop/ShopMatchItemElementView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shop/ShopMatchPanelView.h"
#include "shop/ShopMatchTileView.h"
#include "events/ServerEventService.h"
#include "platform/http/HttpClient.h"
#include "tests/shop/ShopGamesFixture.h"
#include "tests/support/CannedReplies.h"
#include "tests/support/TestBackend.h"

namespace {

using ZUV::Services::MatchGachaGame;

constexpr const char* kGame = "Canvas/ShopMatchPanelView/Content/";
constexpr int kOven = 301;

// The test backend announces the event of the match machine, which runs from diner level 5 on.
class ShopMatchPanelTest : public ZuvTest::ShopGamesFixture {
protected:
    ShopMatchPanelTest() { UseBackend(backend.BaseUrl()); }
    ~ShopMatchPanelTest() override { Engine::HttpClient::SetBaseUrl(""); }
    // The backend answers over a socket: frames with a little real time until both replies are in.
    void SetUp() override {
        UserServiceFixture::SetUp();
        WaitForServerTimeAndEvent();
        OpenKitchen();
        PassGuidedGame();
        SetDinerLevel(5);
        service->UpdateHasServerEventInfo();
        ASSERT_TRUE(service->HasServerEvent());
    }
    ZUV::Views::ShopMatchPanelView& Panel() { return *Views()->ShopMatchPanelView; }
    const MatchGachaGame& Game() { return *Panel().Game(); }
    void TapCards(const std::vector<int>& cards) {
        std::string script;
        for (int card : cards)
            script += std::string("tap ") + kGame + "BoardContainer/TileViewContainer/ShopMatchTile" + std::to_string(card) +
                      "/ItemButton\nwait 1.5\n";
        Taps(script);
    }
    // The two cards of reward `item`, and every empty card.
    std::vector<int> PairOf(int item) {
        std::vector<int> cards;
        for (int i = 0; i < MatchGachaGame::kCardCount; ++i)
            if (Game().Cards()[static_cast<std::size_t>(i)].Item == item) cards.push_back(i);
        return cards;
    }

    ZuvTest::CannedReplies replies;
    ZuvTest::TestBackend backend{replies.Path()};
};

TEST_F(ShopMatchPanelTest, TheEventGachaWaitsForItsToolThenOpensTheMatchGame) {
    OpenShop();
    auto& shop = *Views()->ShopPanelView;
    ASSERT_TRUE(shop.EventGachaContainer->activeSelf());
    EXPECT_TRUE(shop.EventMatchTextContainer->activeSelf());
    EXPECT_FALSE(shop.EventGachaUnlockedContainer->activeSelf());
    EXPECT_EQ(shop.EventGachaLockedText->text(),
              Engine::Format(service->GetUIText("ShopGachaLockedText"), service->GetUIText("OvenText")));
    shop.Close();

    service->UnlockUserTool(*service->GetUserTool(kOven), true);
    OpenShop();
    EXPECT_TRUE(shop.EventGachaUnlockedContainer->activeSelf());
    Taps(std::string("tap ") + kShop + "EventGachaContainer/EventGachaUnlockedContainer/EventGachaBoard/EventGachaButton\nwait 1");
    EXPECT_TRUE(Panel().IsShowing());
}

TEST_F(ShopMatchPanelTest, AWholeGamePlayedByTapPaysItsPairsAndMergesEqualRewards) {
    service->UnlockUserTool(*service->GetUserTool(kOven), true);
    auto& machine = *service->GetUserShopGachaByEventId(1);
    const int energy = machine.Energy();
    OpenShop();
    Taps(std::string("tap ") + kShop + "EventGachaContainer/EventGachaUnlockedContainer/EventGachaBoard/EventGachaButton\nwait 6");
    ASSERT_TRUE(Game().Playing());
    EXPECT_EQ(machine.Energy(), energy - 1);
    // The board of the content's first match set: two equal common ingredients, a rare one, gems, cash.
    ASSERT_EQ(Game().Items().size(), 5u);
    const auto& common = *Game().Items()[0].Ingredient;
    const int stock = service->GetUserIngredient(common.IngredientId())->Quantity();

    // A mismatch turns both back; two pairs of the equal reward reveal both its elements.
    const std::vector<int> first = PairOf(0), second = PairOf(1), empty = PairOf(-1);
    // An ingredient's card shows its icon at 60 x 60, a currency's at 50 x 50.
    const auto iconSide = [this](int card) {
        const auto& tile = Panel().TileViewList()[static_cast<std::size_t>(card)];
        return Engine::UI::RectTransform::Of(tile->ItemIcon->gameObject())->sizeDelta().x;
    };
    EXPECT_EQ(iconSide(first[0]), 60);
    EXPECT_EQ(iconSide(PairOf(3)[0]), 50);
    TapCards({first[0], empty[0]});
    EXPECT_FALSE(Game().Cards()[first[0]].Shown);
    EXPECT_EQ(Panel().AttemptCountText->text(), "<color=#FF0000>4</color>");
    TapCards({first[0], first[1], second[1], second[0]});
    EXPECT_TRUE(Panel().ItemViewList()[0]->Shown());
    EXPECT_TRUE(Panel().ItemViewList()[1]->Shown());
    EXPECT_FALSE(Panel().ItemViewList()[2]->Shown());
    EXPECT_EQ(service->GetUserIngredient(common.IngredientId())->Quantity(), stock + 2);
    Taps("wait 2");

    // Out of steps: the video retry, then one more pair and the result.
    ASSERT_TRUE(Panel().RetryContainer.IsOpen());
    Taps(std::string("tap ") + kGame + "RetryContainer/RetryContainerContent/VideoRetryButton\nwait 10");
    EXPECT_EQ(Game().RemainSteps(), 2);
    EXPECT_TRUE(Game().Retried());
    EXPECT_GT(service->UserData()->VideoRetryRecoverTime(), 0);
    const int cash = service->UserData()->UserCash();
    TapCards(PairOf(4));
    Taps("wait 5");
    ASSERT_TRUE(Panel().ResultContainer.IsOpen());
    ASSERT_EQ(Game().ResultEntries().size(), 2u);
    EXPECT_EQ(Game().ResultEntries()[0].IngredientQuantity, 2);  // the two equal pairs in one row
    EXPECT_EQ(service->UserData()->UserCash(), cash + 1);

    Commit();
    EXPECT_EQ(Stored("SELECT quantity FROM user_ingredient WHERE ingredient_id = " + std::to_string(common.IngredientId())),
              std::to_string(stock + 2));
    EXPECT_EQ(Stored("SELECT user_cash FROM user_data"), std::to_string(cash + 1));
    EXPECT_EQ(Stored("SELECT energy FROM user_shop_gacha WHERE shop_gacha_id = 2"), std::to_string(energy - 1));
}

}  // namespace
