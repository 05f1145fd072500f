/*
 * Checks how a reward is presented in the detail panel and in the smaller reward cell, and how a
 * tap on a pack's special reward opens that panel. Rewards are built by hand from a type, a
 * reference id and an amount, and the type decides which icon, name and text are used. The panel
 * and the cell are refilled by Init with one kind of reward after another, so anything left over
 * from the former kind shows up as a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/Converters.h"
#include "core/views/ViewManager.h"
#include "data/business/Buff.h"
#include "data/business/Reward.h"
#include "data/business/UserData.h"
#include "menus/RewardDetailPanelView.h"
#include "menus/RewardElementView.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/EventPackElementView.h"
#include "shop/EventPackPanelView.h"
#include "shop/WeekendPackElementView.h"
#include "shop/WeekendPackPanelView.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

using ZUV::Views::RewardDetailPanelView;
using ZUV::Views::RewardElementView;

// The reference id picks the item within its type; currencies have no such item and pass 0. The
// amount is a count for currencies and ingredients, while for a buff it goes into the description.
ZUV::Business::Reward MakeReward(const std::string& type, int referenceId, int amount) {
    ZUV::Business::Reward reward;
    reward.SetRewardType(type);
    reward.SetRewardReferenceId(referenceId);
    reward.SetRewardAmount(amount);
    return reward;
}

class RewardDetailPanelTest : public ZuvTest::KitchenFixture {
protected:
    RewardDetailPanelView& Detail() { return *Views()->RewardDetailPanelView; }
    void Open(const ZUV::Business::Reward& reward) {
        Detail().Show(true);
        Detail().Init(reward);
        // Lets two frames run after Init, so the checks read the panel once its updates have had
        // their turn.
        Frames(2);
    }
    // The panel has two icon objects: currencies and buffs use the buff icon, while tools,
    // customizations and ingredients use the special one.
    bool SpecialShown() { return Detail().SpecialIcon->gameObject()->activeSelf(); }
    bool BuffShown() { return Detail().BuffIcon->gameObject()->activeSelf(); }
    std::string Title() { return Detail().TitleText->text(); }
    std::string Description() { return Detail().DescriptionText->text(); }
};

TEST_F(RewardDetailPanelTest, ACurrencyReadsItsSingularNameAndTheWholeAmount) {
    // The panel writes 1500000 in full, where the reward cell further down shortens 150000 to
    // 150K.
    const struct {
        const char* type;
        int amount;
        const char* key;
        const char* amountText;
    } cases[] = {{"Coin", 1, "CoinText", "1"}, {"Gem", 1500000, "GemText", "1500000"}, {"Cash", 250, "CashText", "250"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Open(MakeReward(c.type, 0, c.amount));
        EXPECT_TRUE(BuffShown());
        EXPECT_FALSE(SpecialShown());
        // The sprite's name is built from the type in lower case, so Gem gives icon_gem.
        EXPECT_EQ(Detail().BuffIcon->sprite().name, "icon_" + Converters::LowerText(c.type));
        EXPECT_EQ(Title(), service->GetUIText(c.key));
        EXPECT_EQ(Description(), service->GetUIText(c.key) + " x " + c.amountText);
        // Closes the panel through its own handler, so the next round opens it afresh.
        Detail().OnCloseButtonClick();
    }
}

TEST_F(RewardDetailPanelTest, ItemsShowTheirIconNameAndDescription) {
    Open(MakeReward("Buff", 3, 7200));
    EXPECT_TRUE(BuffShown());
    EXPECT_FALSE(SpecialShown());
    EXPECT_EQ(Detail().BuffIcon->sprite().name, service->GetBuff(3)->BigIcon()) << "the big icon";
    EXPECT_EQ(Title(), "Kitchen Rush");
    EXPECT_EQ(Description(), Views()->GetBuffDescription(3, 7200));

    // A tool after a buff swaps the icons.
    Open(MakeReward("Tool", 203, 0));
    EXPECT_FALSE(BuffShown());
    EXPECT_TRUE(SpecialShown());
    EXPECT_EQ(Detail().SpecialIcon->sprite().name, "tool_pot_3");
    EXPECT_EQ(Title(), "Royal Stockpot");
    EXPECT_EQ(Description(), "Cooks fast and serves extra dishes.");

    Open(MakeReward("Customization", 303, 0));
    EXPECT_TRUE(SpecialShown());
    EXPECT_EQ(Detail().SpecialIcon->sprite().name, "hat_pastry");
    EXPECT_EQ(Title(), "Pastry Beret");
    // The helper takes the customization itself and not its id, so 303 has to exist in the seed
    // data.
    EXPECT_EQ(Description(), Views()->GetCustomizationDescription(*service->GetUserCustomization(303)));

    // An ingredient after an item replaces all of it.
    Open(MakeReward("Ingredient", 101, 5));
    EXPECT_TRUE(SpecialShown());
    EXPECT_FALSE(BuffShown());
    EXPECT_EQ(Detail().SpecialIcon->sprite().name, "ingredient_beef");
    // Looked up instead of written out. The assert rules out an empty name, with which an empty
    // title would pass the check below.
    const std::string name = service->GetOtherText("IngredientName", 101);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(Title(), name);
    EXPECT_EQ(Description(), name + " x 5");
}

TEST_F(RewardDetailPanelTest, APacksSpecialRewardOpensItsDetailAndTheCloseButtonClosesIt) {
    const auto& data = service->UserData();
    // Gives both packs time left, and the event pack the same event id as the server's, before
    // either panel is initialised.
    data->SetServerEventId(1);
    data->SetEventPackEventId(1);
    data->SetEventPackRemainTime(100);
    data->SetWeekendPackRemainTime(90000);
    auto* events = Views()->EventPackPanelView.Get();
    events->Show(true);
    events->Init();
    Frames(15);
    const auto* festival = events->ElementList()[0].Get();
    // Index 1 names both the tapped frame and the reward compared afterwards, so the two lists
    // must run in the same order.
    ASSERT_EQ(Run("tap " + festival->SpecialRewardRectList[1]->Path() + "\nwait 0.5"), "");
    ASSERT_TRUE(Detail().IsShowing());
    EXPECT_EQ(Title(), service->GetOtherText("CustomizationName", festival->SpecialRewardList()[1]->RewardReferenceId()));
    ASSERT_EQ(Run("tap Canvas/RewardDetailPanelView/Content/CloseButton\nwait 0.5"), "");
    EXPECT_FALSE(Detail().IsShowing());
    EXPECT_TRUE(events->IsShowing());
    // Closed by hand, so the weekend panel opens without the other pack on the screen.
    events->Close();

    auto* weekend = Views()->WeekendPackPanelView.Get();
    weekend->Show(true);
    weekend->Init();
    Frames(15);
    // The tap goes to the icon's parent object, whose path is taken from the live view instead of
    // being spelled out.
    const std::string frame = weekend->ElementList()[0]->SpecialRewardIcon->gameObject()->transform()->parent()->gameObject()->Path();
    ASSERT_EQ(Run("tap " + frame + "\nwait 0.5"), "");
    EXPECT_TRUE(Detail().IsShowing());
    EXPECT_TRUE(SpecialShown()) << "the weekend's table";
}

TEST_F(RewardDetailPanelTest, ARewardCellShowsACurrencyOrAnIngredientWithAShortAmountOrAnItemByName) {
    // The cell is created from its resource under the HUD, so no reward panel has to be open.
    Engine::GameObject* cell = Engine::Resources::Instantiate(RewardElementView::kResourcePath,
                                                              Views()->HUDView->gameObject());
    auto* element = cell->GetComponent<RewardElementView>();
    element->Init(MakeReward("Gem", 0, 150000));
    EXPECT_EQ(element->RewardAmountText->text(), "150K");
    EXPECT_EQ(element->RewardTypeText->text(), service->GetUIText("GemText")) << "singular for any amount";
    EXPECT_TRUE(element->CurrencyIcon->gameObject()->activeSelf());
    EXPECT_FALSE(element->IngredientIcon->gameObject()->activeSelf());
    EXPECT_EQ(element->CurrencyIcon->sprite().name, "icon_gem");

    element->Init(MakeReward("Ingredient", 101, 3));
    // For an ingredient the type line gives the rarity and not the name; the sprite tells which
    // ingredient it is.
    EXPECT_EQ(element->RewardTypeText->text(), service->GetOtherText("Rarity", service->GetIngredient(101)->Rarity()));
    EXPECT_TRUE(element->IngredientIcon->gameObject()->activeSelf());
    EXPECT_FALSE(element->CurrencyIcon->gameObject()->activeSelf());
    EXPECT_EQ(element->IngredientIcon->sprite().name, "ingredient_beef");

    // An item after a currency: its sprite and name, and no amount.
    element->Init(MakeReward("Gem", 0, 10));
    // The gem leaves its icon showing and 10 as the amount. The tool must clear both, and its own
    // amount of 1 is not shown either.
    element->Init(MakeReward("Tool", 203, 1));
    EXPECT_TRUE(element->IngredientIcon->gameObject()->activeSelf());
    EXPECT_FALSE(element->CurrencyIcon->gameObject()->activeSelf());
    EXPECT_EQ(element->IngredientIcon->sprite().name, "tool_pot_3");
    EXPECT_EQ(element->RewardTypeText->text(), "Royal Stockpot");
    EXPECT_EQ(element->RewardAmountText->text(), "");

    // The fade starts from alpha 0 within the call itself. After 0.4 seconds of application time
    // it must have ended exactly at alpha 1, with the scale back at 1.
    element->PlayFadeInAnimation();
    EXPECT_EQ(element->ButtonBackground->alpha(), 0);
    Engine::Application::RunFor(0.4);
    EXPECT_EQ(element->ButtonBackground->alpha(), 1);
    EXPECT_FLOAT_EQ(element->ButtonBackground->gameObject()->transform()->localScale().x, 1);
}

}  // namespace
