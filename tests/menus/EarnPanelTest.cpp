/*
 * Fills the reward popup directly through its Init overloads and reads the result off its widgets.
 * Open shows the panel and runs one Init, Read collects which parts are active, and the slot
 * helpers return one slot's text or sprite. Currencies, ingredients and products with several
 * rewards use a grid of three slots, while a lone buff, customization or tool uses the single-item
 * view. The closing tests check that confirm and the back key act alike and that the popup itself
 * leaves the stored balances as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/views/Converters.h"
#include "core/views/ViewManager.h"
#include "data/business/Buff.h"
#include "data/business/Customization.h"
#include "data/business/Ingredient.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "menus/EarnPanelView.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/ShopPanelView.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

using ZUV::Views::EarnPanelView;

// What the popup shows, read off its widgets.
struct Shown {
    // The grid and the single item are alternatives: the product cases below expect exactly one of
    // them. The buff icon's flag has a meaning only while the single item is shown.
    bool grid, singleItem, buffIcon;
    std::vector<bool> slots;
};

class EarnPanelTest : public ZuvTest::KitchenFixture {
protected:
    // A player past the tutorial, whose main screen and back key are free.
    void SetUp() override {
        KitchenFixture::SetUp();
        ReopenWith("UPDATE user_tutorial SET action_type = 'Finished';");
    }
    EarnPanelView& Panel() { return *Views()->EarnPanelView; }
    // Shows the popup as every caller does, then lets `init` fill it.
    template <typename Init>
    void Open(Init init) {
        // The panel is shown before it is filled, and two frames pass before a test reads the
        // widgets.
        Panel().Show(true);
        init(Panel());
        Frames(2);
    }
    Shown Read() {
        // These are each object's own flags, so a slot can read true inside a hidden grid; the
        // buff and tool cases below expect just that.
        Shown shown{Panel().RewardGrid->activeSelf(), Panel().OtherObject->activeSelf(),
                    Panel().BuffIcon->gameObject()->activeSelf(), {}};
        for (const auto& slot : Panel().RewardObjectList) shown.slots.push_back(slot->activeSelf());
        return shown;
    }
    std::string TypeText(int slot) { return Panel().RewardTypeTextList[static_cast<std::size_t>(slot)]->text(); }
    std::string AmountText(int slot) { return Panel().RewardAmountTextList[static_cast<std::size_t>(slot)]->text(); }
    std::string IconName(int slot) { return Panel().RewardIconList[static_cast<std::size_t>(slot)]->sprite().name; }
    // No other reward may carry this group number, or the tool would no longer be alone and the
    // product would not use the single-item view.
    static constexpr int kToolGroup = 9046;
    // The pot of group 46 in a group of its own.
    std::shared_ptr<ZUV::Business::Reward> LoneTool() {
        // Changes the group on the reward object that the service holds, so a later lookup by
        // group finds the pot alone. Group 46 must contain a Tool, because the search result is
        // dereferenced at once. The pot has left group 46 afterwards, so a test should call this
        // only once.
        const auto rewards = service->GetRewardList(46);
        const auto pot = *std::ranges::find_if(rewards, [](const auto& reward) { return reward->RewardType() == "Tool"; });
        pot->SetRewardGroup(kToolGroup);
        return pot;
    }
    // The reward group is all that is set, as the popup finds what to show through it.
    static ZUV::Business::StoreProduct Product(int rewardGroup) {
        ZUV::Business::StoreProduct product;
        product.SetRewardGroup(rewardGroup);
        return product;
    }
};

TEST_F(EarnPanelTest, ACurrencyReadsItsSingularOrPluralKeyAndAShortenedAmount) {
    struct Case {
        const char* type;
        int amount;
        const char* key;
        const char* amountText;
    };
    // Amounts below 2 take the singular key, zero included, and the plural puts an "s" after the
    // type even where that gives "CashsText". Amounts stay in full up to 99999 and are shortened
    // from 100000 on. The remainder is cut off, not rounded: 99999999 gives 99999K and 123456789
    // gives 123M.
    const Case cases[] = {
        {"Coin", 1, "CoinText", "1"},           {"Coin", 2, "CoinsText", "2"},
        {"Gem", 0, "GemText", "0"},             {"Gem", 99999, "GemsText", "99999"},
        {"Cash", 100000, "CashsText", "100K"},  {"Cash", 1, "CashText", "1"},
        {"MagicPowder", 99999999, "MagicPowdersText", "99999K"},
        {"MagicPowder", 1, "MagicPowderText", "1"},
        {"Coin", 100000000, "CoinsText", "100M"}, {"Gem", 123456789, "GemsText", "123M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.amount));
        Open([&](EarnPanelView& panel) { panel.Init(c.type, c.amount); });
        const Shown shown = Read();
        EXPECT_TRUE(shown.grid);
        EXPECT_FALSE(shown.singleItem);
        EXPECT_EQ(shown.slots, (std::vector<bool>{true, false, false}));
        // If the key were absent from the content, the next comparison would look up the same
        // absent text on both sides and prove nothing.
        ASSERT_FALSE(service->GetUIText(c.key).empty()) << "the content has the key";
        EXPECT_EQ(TypeText(0), service->GetUIText(c.key));
        EXPECT_EQ(AmountText(0), c.amountText);
        EXPECT_EQ(IconName(0), "icon_" + Converters::LowerText(c.type));
        // The log line uses the plural key for every amount, so one coin is logged as "1
        // CoinsText" while the slot reads the singular.
        EXPECT_TRUE(log.Has(Engine::LogType::Log, "earn panel: " + std::to_string(c.amount) + " " + c.type + "sText"));
        Panel().OnConfirmButtonClick();
    }
}

TEST_F(EarnPanelTest, EmptyOrAbsentRewardsHideTheirSlotsAndTheGridStays) {
    Open([](EarnPanelView& panel) { panel.Init("", 5); });
    EXPECT_TRUE(Read().grid);
    EXPECT_EQ(Read().slots, (std::vector<bool>{false, false, false}));

    const auto beef = service->GetIngredient(101);
    // An ingredient with amount 0 hides its slot, unlike a currency, where zero gems are still
    // shown as "0".
    Open([&](EarnPanelView& panel) { panel.Init(beef.get(), 0); });
    EXPECT_TRUE(Read().grid);
    EXPECT_EQ(Read().slots, (std::vector<bool>{false, false, false}));

    // The cast gives the null pointer a type and so selects the Reward overload.
    Open([](EarnPanelView& panel) { panel.Init(static_cast<const ZUV::Business::Reward*>(nullptr)); });
    EXPECT_EQ(Read().slots, (std::vector<bool>{false, false, false}));

    // An ingredient reads its type's singular key for any amount.
    Open([&](EarnPanelView& panel) { panel.Init(beef.get(), 3); });
    EXPECT_EQ(Read().slots, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TypeText(0), service->GetUIText("MeatText"));
    EXPECT_EQ(AmountText(0), "3");
    EXPECT_EQ(IconName(0), beef->Icon());
}

TEST_F(EarnPanelTest, AStoreProductShowsItsFirstThreeRewardsOrItsSingleItem) {
    // Group 2 joins group 43, after it in table order: five rewards.
    for (const auto& reward : service->RewardList())
        if (reward->RewardGroup() == 2) reward->SetRewardGroup(43);
    // There must be more rewards than the three slots, or the "five rewards" case would not show
    // that the rest are left out.
    ASSERT_EQ(service->GetRewardList(43).size(), 5u);
    const auto tool = LoneTool();
    ASSERT_EQ(tool->RewardType(), "Tool");

    struct Case {
        const char* name;
        int rewardGroup;
        Shown shown;
    };
    // A single reward does not by itself lead to the single-item view: one gem stays in the grid,
    // while one buff or one tool leaves it.
    const Case cases[] = {
        {"one buff", 49, {false, true, true, {true, false, false}}},
        {"one gem", 40, {true, false, false, {true, false, false}}},
        {"two rewards", 4, {true, false, false, {true, true, false}}},
        {"five rewards", 43, {true, false, false, {true, true, true}}},
        {"one tool", kToolGroup, {false, true, false, {true, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a popup that last showed something else.
        Open([](EarnPanelView& panel) { panel.Init("Coin", 7); });
        // The popup is refilled without being closed, so this Init has to switch off whatever the
        // coins left on.
        Open([&](EarnPanelView& panel) { panel.Init(Product(c.rewardGroup)); });
        const Shown shown = Read();
        EXPECT_EQ(shown.grid, c.shown.grid);
        EXPECT_EQ(shown.singleItem, c.shown.singleItem);
        // In grid mode the buff icon is not on view, and its flag may still hold the state of an
        // earlier case.
        if (shown.singleItem) {
            EXPECT_EQ(shown.buffIcon, c.shown.buffIcon);
        }
        EXPECT_EQ(shown.slots, c.shown.slots);
        Panel().OnConfirmButtonClick();
    }

    Open([&](EarnPanelView& panel) { panel.Init(Product(40)); });
    EXPECT_EQ(TypeText(0), service->GetUIText("GemsText"));
    EXPECT_EQ(AmountText(0), "60");
    const auto rewards = service->GetRewardList(43);
    Open([&](EarnPanelView& panel) { panel.Init(Product(43)); });
    // The grid follows the order of the reward list, so slot i shows reward i. Plain numbers match
    // here only because these amounts are too small to be shortened.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(AmountText(i), std::to_string(rewards[static_cast<std::size_t>(i)]->RewardAmount())) << i;
}

TEST_F(EarnPanelTest, TheSingleItemViewShowsABuffACustomizationOrATool) {
    const auto buff = service->GetBuff(3);
    // The popup has to pass on both the buff's id and the 7200 it was given, since the expected
    // description is built from the two.
    Open([&](EarnPanelView& panel) { panel.Init(*buff, 7200); });
    EXPECT_TRUE(Read().singleItem);
    EXPECT_FALSE(Read().grid);
    EXPECT_TRUE(Panel().BuffIcon->gameObject()->activeSelf());
    EXPECT_FALSE(Panel().OtherIcon->gameObject()->activeSelf());
    EXPECT_EQ(Panel().BuffIcon->sprite().name, buff->Icon()) << "the small icon";
    EXPECT_EQ(Panel().OtherText->text(), Views()->GetBuffDescription(3, 7200));

    // Follows the buff without a confirm in between, so the icons have to swap: the buff's goes
    // off and the other comes on.
    Open([&](EarnPanelView& panel) { panel.Init(*service->GetCustomization(303)); });
    EXPECT_FALSE(Panel().BuffIcon->gameObject()->activeSelf());
    EXPECT_TRUE(Panel().OtherIcon->gameObject()->activeSelf());
    EXPECT_EQ(Panel().OtherIcon->sprite().name, "hat_pastry");
    EXPECT_EQ(Panel().OtherText->text(), "Pastry Beret");

    const auto tool = LoneTool();
    // Here the tool comes in as a reward, yet it fills the same icon and text as a customization.
    Open([&](EarnPanelView& panel) { panel.Init(tool.get()); });
    EXPECT_TRUE(Read().singleItem);
    EXPECT_EQ(Panel().OtherIcon->sprite().name, "tool_pot_3");
    EXPECT_EQ(Panel().OtherText->text(), "Royal Stockpot");
}

TEST_F(EarnPanelTest, ConfirmAndTheBackKeyCloseOnlyThePopupWithTheButtonSound) {
    for (const char* sound : {"SFX_button_general", "SFX_reward"}) Engine::Audio::AddClip(sound, "Sound", 0.1);
    for (const char* how : {"tap Canvas/EarnPanelView/Content/ConfirmButton", "back"}) {
        SCOPED_TRACE(how);
        // Without this, the sounds of the first round would still be listed and the second opening
        // could pass without playing one.
        Engine::Audio::ClearHistory();
        Open([](EarnPanelView& panel) { panel.Init("Gem", 5); });
        ASSERT_TRUE(Panel().IsShowing());
        // Reading the last entry needs a history that is not empty, so this check has to end the
        // test when it fails.
        ASSERT_FALSE(Engine::Audio::History().empty());
        ASSERT_EQ(Engine::Audio::History().back().id, "SFX_reward");
        ASSERT_EQ(Run(std::string(how) + "\nwait 0.5"), "");
        EXPECT_FALSE(Panel().IsShowing());
        EXPECT_EQ(Engine::Audio::History().back().id, "SFX_button_general");
        EXPECT_FALSE(Views()->HasDisplayPanel());
        // The main screen takes taps again.
        EXPECT_EQ(Run("tap Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/ShopButton\nwait 1"), "");
        ASSERT_TRUE(Views()->ShopPanelView->IsShowing());
        // The second way of closing also starts from the main screen, so the shop must not stay
        // open.
        Views()->ShopPanelView->Close();
    }
}

TEST_F(EarnPanelTest, OpeningAndClosingThePopupChangesNothingInTheFile) {
    // Joins all balances into one string, so a single comparison covers them. TOTAL returns 0.0
    // for an empty table where SUM would return NULL, and one NULL joined with || would turn the
    // whole string into NULL.
    const std::string balances =
        "SELECT user_coin || '|' || user_gem || '|' || user_cash || '|' || user_magic_powder || '|' || "
        "(SELECT TOTAL(quantity) FROM user_ingredient) || '|' || "
        "(SELECT COUNT(*) FROM user_customization WHERE is_unlocked = 1) || '|' || "
        "(SELECT COUNT(*) FROM user_tool WHERE is_unlocked = 1) || '|' || "
        "(SELECT TOTAL(remain_time) FROM user_buff) FROM user_data";
    // Writes still pending from the start-up must be stored before the first read, or they would
    // appear in the second one as changes made by the popup.
    Commit();
    const std::string before = Stored(balances);
    const auto reward = service->GetRewardList(43).front();
    const std::vector<std::function<void(EarnPanelView&)>> inits = {
        [](EarnPanelView& panel) { panel.Init("Gem", 500); },
        [&](EarnPanelView& panel) { panel.Init(service->GetIngredient(101).get(), 9); },
        [&](EarnPanelView& panel) { panel.Init(*service->GetCustomization(303)); },
        [&](EarnPanelView& panel) { panel.Init(*service->GetBuff(1), 3600); },
        [&](EarnPanelView& panel) { panel.Init(reward.get()); },
        [&](EarnPanelView& panel) { panel.Init(Product(10)); },
    };
    for (const auto& init : inits) {
        // The popups are confirmed by a real tap, so a write made on opening or on closing would
        // both be caught.
        Open(init);
        ASSERT_EQ(Run("tap Canvas/EarnPanelView/Content/ConfirmButton\nwait 0.5"), "");
    }
    Commit();
    EXPECT_EQ(Stored(balances), before);
}

}  // namespace
