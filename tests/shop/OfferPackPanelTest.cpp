/*
 * Opens the starter, event, weekend and pass panels on the started game and checks what they show
 * for the data behind them. Tests set the user or product data first, open the panel through Open,
 * and read its texts, active objects and positions. Later changes to countdowns and purchase
 * counts are made on the service, and the open panel is expected to follow them without being
 * opened again. The background stretch and the pass SKU list are static calculations, so their
 * tests need no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/animation/Animators.h"
#include "core/views/ViewManager.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserData.h"
#include "data/business/UserStarterPack.h"
#include "core/services/SC.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/TrackEventService.h"
#include "shop/EventPackElementView.h"
#include "shop/EventPackPanelView.h"
#include "shop/PassIAPElementView.h"
#include "shop/PassIAPPanelView.h"
#include "shop/StarterPackPanelView.h"
#include "shop/WeekendPackElementView.h"
#include "shop/WeekendPackPanelView.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;
using ZUV::Views::EventPackPanelView;
using ZUV::Views::PassIAPPanelView;

// A null reference counts as not shown, so EXPECT_FALSE on it also holds for a reference that was
// never assigned.
bool Shown(const Engine::Component* component) { return component && component->gameObject()->activeSelf(); }
bool Shown(const Engine::GameObject* object) { return object && object->activeSelf(); }
Engine::Vector2 PositionOf(const Engine::GameObject* object) {
    // RectTransform::Of takes a non-const object; the cast is only there to read the position.
    return Engine::UI::RectTransform::Of(const_cast<Engine::GameObject*>(object))->anchoredPosition();
}

// The offer panels on the real start-up, opened through their view-manager fields.
class OfferPackPanelTest : public ZuvTest::KitchenFixture {
protected:
    template <typename Panel>
    Panel* Open(const Engine::Ref<Panel>& field) {
        Panel* panel = field.Get();
        // Show comes before Init, and the frames after them let the opening go on before anything
        // is read. The panel returned stays usable after it closes, and tests keep it to check
        // IsShowing.
        panel->Show(true);
        panel->Init();
        Frames(15);
        return panel;
    }
    // The Pastry event's packs on offer for `seconds`.
    void OfferEventPacks(int seconds) {
        const auto& data = service->UserData();
        // Both ids name the same event, so the packs on offer belong to the event that is running.
        data->SetServerEventId(1);
        data->SetEventPackEventId(1);
        data->SetEventPackRemainTime(seconds);
    }
};

struct StarterLayoutCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int rewardGroup;
    bool single;
    bool firstIsPet;  // the first top reward is shown by the pet's skeleton
    std::vector<std::string> rows;
};

class StarterPackLayoutTest : public OfferPackPanelTest, public ::testing::WithParamInterface<StarterLayoutCase> {};

TEST_P(StarterPackLayoutTest, OneTopRewardIsShownAloneTwoSideBySideAndTheOthersAsRows) {
    const StarterLayoutCase& c = GetParam();
    // Set before the panel is opened, so that the layout is built from this group. The rest of the
    // product stays the same, which is why every case expects the same description below, even
    // where the group has no wok.
    service->UserStarterPack()->StoreProduct()->SetRewardGroup(c.rewardGroup);
    auto* panel = Open(Views()->StarterPackPanelView);
    EXPECT_EQ(Shown(panel->SingleContainer.Get()), c.single);
    EXPECT_EQ(Shown(panel->DoubleContainer.Get()), !c.single);
    // The single and the double layout have their own pet and icon, so the first top reward must
    // be looked up in the layout in use.
    auto* pet = (c.single ? panel->SinglePetAnimator : panel->DoublePetAnimator1).Get();
    auto* icon = (c.single ? panel->SingleTopIcon : panel->DoubleTopIcon1).Get();
    EXPECT_EQ(Shown(pet), c.firstIsPet);
    EXPECT_EQ(Shown(icon), !c.firstIsPet);
    if (c.firstIsPet) {
        EXPECT_EQ(pet->CurrentAnimation, "Ready");
    }
    std::vector<std::string> rows;
    // Hidden rows are skipped and the others are joined as type and amount. Group 47 has two top
    // rewards, the pet and the tool, which leaves only "Gem 50" as a row; group 44 has one and
    // fills all three rows.
    for (int i = 0; i < 3; ++i)
        if (Shown(panel->CurrencyContainerList[i].Get()))
            rows.push_back(panel->CurrencyTypeTextList[i]->text() + " " + panel->CurrencyAmountTextList[i]->text());
    EXPECT_EQ(rows, c.rows);
    const auto* description = (c.single ? panel->SingleDescriptionText : panel->DoubleDescriptionText).Get();
    EXPECT_EQ(description->text(), "A golden wok, gems, pork belly and coins.");
}

INSTANTIATE_TEST_SUITE_P(
    Packs, StarterPackLayoutTest,
    ::testing::Values(StarterLayoutCase{"tool_gems_an_ingredient_and_coins", 44, true, false, {"Gem 100", "Ingredients 5", "Coin 500"}},
                      StarterLayoutCase{"pet_tool_and_gems", 47, false, true, {"Gem 50"}},
                      StarterLayoutCase{"table_gems_and_powder", 48, true, false, {"Gem 120", "Magic Powder 20"}}),
    ::testing::PrintToStringParamName());

TEST_F(OfferPackPanelTest, TheStarterPackShowsItsPriceWorthAndCountdownAndClosesWhenItEnds) {
    auto* panel = Open(Views()->StarterPackPanelView);
    EXPECT_EQ(panel->BundleNameText->text(), "Starter Pack");
    EXPECT_EQ(panel->BuyButtonText->text(), "$1.99");
    EXPECT_EQ(panel->BundleValueText->text(), "Worth 9.99") << "the worth product's cost, not its price label";
    // 90000 seconds are 86400 + 3600, one day and one hour. No frame runs before the text is read,
    // so the label must follow the change itself.
    service->UserStarterPack()->SetActionRemainTime(90000);
    EXPECT_EQ(panel->RemainTimeText->text(), "Ends in 1d 1h");
    EXPECT_TRUE(service->UserStarterPack()->AutoPopupShown()) << "opening it counts as its popup";

    service->UserStarterPack()->SetActionRemainTime(2);
    EXPECT_EQ(panel->RemainTimeText->text(), "Ends in 2s");
    // Three seconds carry the countdown of two past its end; the pack then goes into its cooldown
    // and takes the open panel with it.
    Engine::Application::RunFor(3);
    EXPECT_EQ(service->UserStarterPack()->ActionType(), "Cooldown");
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(OfferPackPanelTest, ClosingTheStarterPackReportsItsProductWithTheDinerLevel) {
    std::vector<std::string> events;
    // Installed before the panel opens, so an event sent by the opening would be in the list too.
    // A missing value is written as an empty string.
    Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink(
        [&](const std::string& name, const std::string* value) { events.push_back(name + "=" + (value ? *value : "")); });
    auto* panel = Open(Views()->StarterPackPanelView);
    ASSERT_EQ(Run("tap Canvas/StarterPackPanelView/Content/CloseButton\n"), "");
    EXPECT_FALSE(panel->IsShowing());
    // The name ends in the product's id, 5, and the value after the equals sign is the diner
    // level, 1.
    EXPECT_EQ(events, std::vector<std::string>{"starterpack_close_5=1"});
    // The sink refers to the local list, so it is removed before that list goes out of scope.
    Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink({});
}

struct EventOrderCase {
    const char* name;
    float treatsPrice;  // product 12, after product 8 (3.99) in the table
    std::vector<int> listed;
};

class EventPackOrderTest : public OfferPackPanelTest, public ::testing::WithParamInterface<EventOrderCase> {};

TEST_P(EventPackOrderTest, TheDearestPackComesFirstAndEqualPricesKeepTableOrder) {
    const EventOrderCase& c = GetParam();
    // Changed before the panel opens, so that the list is sorted by the new price. Against product
    // 8 at 3.99, a price of 5.99 puts product 12 first and 1.99 leaves it second; at 3.99 the sort
    // must not swap the two.
    service->GetStoreProduct(12)->SetPurchaseCost(c.treatsPrice);
    OfferEventPacks(100);
    std::vector<int> listed;
    for (const auto& element : Open(Views()->EventPackPanelView)->ElementList())
        listed.push_back(element->StoreProduct()->StoreProductId());
    EXPECT_EQ(listed, c.listed);
}

INSTANTIATE_TEST_SUITE_P(Prices, EventPackOrderTest,
                         ::testing::Values(EventOrderCase{"cheaper", 1.99f, {8, 12}},
                                           EventOrderCase{"dearer", 5.99f, {12, 8}},
                                           EventOrderCase{"equal", 3.99f, {8, 12}}),
                         ::testing::PrintToStringParamName());

TEST_F(OfferPackPanelTest, EventPacksShowTheirRewardsTheirBoughtStateAndCloseWithTheirCountdown) {
    OfferEventPacks(100);
    auto* panel = Open(Views()->EventPackPanelView);
    EXPECT_EQ(panel->EventPackTitleText->text(), "Pastry Festival Specials");
    EXPECT_EQ(panel->RemainTimeText->text(), "Ends in 1m 40s");
    ASSERT_EQ(panel->ElementList().size(), 2u);
    // Product 8 costs more than product 12, so the festival pack is element 0 and the treats pack
    // element 1.
    const auto* festival = panel->ElementList()[0].Get();
    const auto* treats = panel->ElementList()[1].Get();

    // A tool before a customization: the oven's skeleton, then the bunny's.
    ASSERT_EQ(festival->SpecialRewardList().size(), 2u);
    EXPECT_EQ(festival->SpecialRewardList()[0]->RewardType(), "Tool");
    // Each special reward has an icon, a tool skeleton and a pet skeleton at its own index, and
    // the reward's type decides which is shown: the tool's at 0, the pet's at 1.
    EXPECT_TRUE(Shown(festival->ToolAnimatorList[0].Get()));
    EXPECT_FALSE(Shown(festival->SpecialRewardIconList[0].Get()));
    EXPECT_TRUE(Shown(festival->PetAnimatorList[1].Get()));
    EXPECT_EQ(festival->PetAnimatorList[1]->CurrentAnimation, "Ready");
    EXPECT_EQ(festival->NormalRewardAmountText->text(), "50");
    EXPECT_EQ(festival->BuyIAPText->text(), "$3.99");
    EXPECT_EQ(festival->BundleValueText->text(), "$9.99");
    EXPECT_EQ(festival->DiscountText->text(), "50% OFF");

    // One special reward: the hat's icon, and the row drawn closer together.
    ASSERT_EQ(treats->SpecialRewardList().size(), 1u);
    EXPECT_TRUE(Shown(treats->SpecialRewardIconList[0].Get()));
    EXPECT_FALSE(Shown(treats->SpecialRewardRectList[1].Get()));
    // With the second place hidden, the remaining two stand at -116 and 116, evenly on both sides
    // of the plus sign at 0.
    EXPECT_EQ(PositionOf(treats->SpecialRewardRectList[0].Get()), (Engine::Vector2{-116, 20}));
    EXPECT_EQ(PositionOf(treats->PlusRect.Get()), (Engine::Vector2{0, 30}));
    EXPECT_EQ(PositionOf(treats->NormalRewardRect.Get()), (Engine::Vector2{116, 24}));

    EXPECT_TRUE(Shown(treats->ActiveContainer.Get()));
    // Buying product 12 has to switch its element while the panel is open, and leave the festival
    // pack for sale.
    service->UpdatePurchaseCount(12);
    EXPECT_FALSE(Shown(treats->ActiveContainer.Get()));
    EXPECT_TRUE(Shown(treats->PurchasedContainer.Get()));
    EXPECT_TRUE(Shown(festival->ActiveContainer.Get()));

    service->UserData()->SetEventPackRemainTime(2);
    Engine::Application::RunFor(3);
    // The countdown stops at 0 although three seconds ran on a rest of two.
    EXPECT_EQ(service->UserData()->EventPackRemainTime(), 0);
    EXPECT_FALSE(panel->IsShowing());
    // A later opening keeps the list and its bought state.
    OfferEventPacks(100);
    // The panel and treats pointers from the first opening are used again on purpose: the elements
    // must be kept, not rebuilt or added a second time, which would give four.
    Open(Views()->EventPackPanelView);
    EXPECT_EQ(panel->ElementList().size(), 2u);
    EXPECT_TRUE(Shown(treats->PurchasedContainer.Get()));
}

TEST(EventPackBackgroundTest, NarrowScreensStretchTheBackground) {
    const struct {
        float aspect;
        Engine::Vector2 stretch;
    } cases[] = {{0.5f, {65, 50}}, {0.44f, {130, 100}}, {0.56f, {0, 0}}, {0.75f, {0, 0}}};
    for (const auto& c : cases) {
        const Engine::Vector2 stretch = EventPackPanelView::BackgroundStretch(c.aspect);
        EXPECT_NEAR(stretch.x, c.stretch.x, 0.01) << c.aspect;
        EXPECT_NEAR(stretch.y, c.stretch.y, 0.01) << c.aspect;
    }
}

TEST_F(OfferPackPanelTest, TheWeekendPackShowsItsRewardsAndClosesWhenTheWeekendEnds) {
    service->UserData()->SetWeekendPackRemainTime(90000);
    auto* panel = Open(Views()->WeekendPackPanelView);
    EXPECT_EQ(panel->RemainTimeText->text(), "Weekend special ends in 1d 1h");
    ASSERT_EQ(panel->ElementList().size(), 1u);
    const auto* pack = panel->ElementList()[0].Get();
    EXPECT_TRUE(Shown(pack->SpecialRewardIcon.Get())) << "a table is shown by its icon";
    EXPECT_FALSE(Shown(pack->PetAnimator.Get()));
    EXPECT_FALSE(Shown(pack->ToolAnimator.Get()));
    // The two normal rewards keep their order in the text list, so joining them checks the amounts
    // and their places at once.
    EXPECT_EQ(pack->NormalRewardAmountTextList[0]->text() + " " + pack->NormalRewardAmountTextList[1]->text(), "120 20");

    // Product 9 is the weekend pack; its element changes to the bought state without a new
    // opening.
    service->UpdatePurchaseCount(9);
    EXPECT_TRUE(Shown(pack->PurchasedContainer.Get()));
    service->UserData()->SetWeekendPackRemainTime(1);
    Engine::Application::RunFor(2);
    EXPECT_FALSE(panel->IsShowing());
}

TEST(PassSkuTest, ThePassListsThreeTiersForEachNumberFrom14To31) {
    const auto skus = PassIAPPanelView::PassSkuList();
    // 18 numbers with 3 tiers each make 54. The index is (number - 14) * 3 plus the tier's place,
    // with 55, 56 and 57 as tiers: 31 and 57 give 17 * 3 + 2 = 53, the last entry.
    ASSERT_EQ(skus.size(), 54u);
    const struct {
        std::size_t index;
        const char* sku;
    } cases[] = {{0, "zuv_event_pack_1455"}, {1, "zuv_event_pack_1456"}, {2, "zuv_event_pack_1457"},
                 {3, "zuv_event_pack_1555"}, {53, "zuv_event_pack_3157"}};
    for (const auto& c : cases) EXPECT_EQ(skus[c.index], c.sku) << c.index;
}

TEST_F(OfferPackPanelTest, ThePassShowsEveryProductOfItsListOnce) {
    auto* panel = Open(Views()->PassIAPPanelView);
    // Closed and opened once more, because a second opening must not add another 54 elements to
    // the list.
    panel->Close();
    Open(Views()->PassIAPPanelView);
    ASSERT_EQ(panel->ElementList().size(), 54u);
    for (const auto& element : panel->ElementList()) {
        // Each element's object is named after its SKU, so the name tells which product was not
        // found and shows below that the element holds the right one.
        ASSERT_TRUE(element->StoreProduct()) << element->gameObject()->name();
        EXPECT_EQ(element->StoreProduct()->Sku(), element->gameObject()->name());
    }
    EXPECT_EQ(panel->ElementList()[0]->StoreProductNameText->text(), "Pass Pack 14-55");
    EXPECT_EQ(panel->ElementList()[53]->StoreProductPriceText->text(), "$9.99");
}

}  // namespace
