#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/UserBuff.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserTool.h"
#include "data/business/UserToolSpot.h"
#include "data/business/Vocabularies.h"
#include "kitchen/GachaRecipeIngredientElementView.h"
#include "kitchen/GachaRecipeIngredientRowView.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/GachaRecipeToolElementView.h"
#include "kitchen/SelectToolElementView.h"
#include "kitchen/SelectToolPanelView.h"
#include "platform/GameObject.h"
#include "platform/ScriptDriver.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Views::GachaRecipePanelView;

const std::string kPanel = "Canvas/GachaRecipePanelView/Content/";
const std::string kRows = kPanel + "IngredientContainer/IngredientScrollRect/IngredientRowGrid/";
const std::string kMagicPowder = kPanel + "IngredientContainer/MagicPowderArea/MagicPowderRect/";
const std::string kTools = kPanel + "ToolContainer/ToolArea/ToolElementGrid/";

// The cook panel on the real start-up, opened as the cook spot's popover opens it and driven by taps.
class GachaRecipePanelTest : public ZuvTest::UserServiceFixture {
protected:
    void SetUp() override {
        UserServiceFixture::SetUp();
        ASSERT_TRUE(WaitForServerTime().IsTicking());
        manager = Root()->ViewManager.Get();
        panel = manager->GachaRecipePanelView.Get();
        // Past the first tutorial cooking and the magic-powder dialog: the tool step and the box are open.
        for (const char* step : {"StartCookArrow", "MagicPowderDialog"}) service->CheckFinishTutorial(step);
    }

    void Open(int spot = 1) {
        manager->GachaRecipePanelView->Show(true);
        manager->GachaRecipePanelView->Init(service->GetUserCookSpot(spot));
        Frames(2);
    }
    // 0 when every command held; errors keeps the driver's words.
    int Run(const std::string& script) {
        errors.str("");
        const int status = driver.RunText(script, "s.txt", errors);
        Frames(2);
        return status;
    }
    std::string Ingredient(int id) const {
        return kRows + service->GetIngredient(id)->IngredientType() + "Row/ElementGrid/Ingredient" + std::to_string(id) +
               "/IngredientButton";
    }
    int Tap(int ingredientId) { return Run("tap " + Ingredient(ingredientId) + "\n"); }
    ZUV::Views::GachaRecipeIngredientElementView* Element(int id) {
        return Engine::ScriptDriver::Resolve(Ingredient(id))->transform()->parent()->gameObject()
            ->GetComponent<ZUV::Views::GachaRecipeIngredientElementView>();
    }
    int Chosen(const std::shared_ptr<ZUV::Business::Ingredient>& ingredient) const {
        return ingredient ? ingredient->IngredientId() : 0;
    }
    void ScrollRows(float normalized) {
        panel->IngredientScrollRect->SetVerticalNormalizedPosition(normalized);
        Frames(2);
    }
    void Hold(int ingredientId, int quantity) {
        service->GetUserIngredient(ingredientId)->SetQuantity(quantity);
    }

    ZUV::Managers::ViewManager* manager = nullptr;
    GachaRecipePanelView* panel = nullptr;
    Engine::ScriptDriver driver;
    std::ostringstream errors;
};

TEST_F(GachaRecipePanelTest, TapsCookAPairWithPaidMagicPowderAndTheFileShowsTheCooking) {
    const int powder = service->UserData()->UserMagicPowder();
    ASSERT_GT(powder, 0);
    Open();
    ASSERT_EQ(Tap(101), 0) << errors.str();
    ASSERT_EQ(Tap(301), 0) << errors.str();
    Frames(15);  // the magic-powder box slides up
    ASSERT_EQ(Run("tap " + kMagicPowder + "SpendMagicPowderContainer/MagicPowderButton\n"
                  "tap " + kPanel + "IngredientContainer/OpenToolContainerButton\n"
                  "tap " + kTools + "ToolElement0/SelectButton\n"
                  "tap " + kPanel + "ToolContainer/CookButton\n"),
              0)
        << errors.str();
    EXPECT_FALSE(panel->IsShowing());
    const auto& spot = *service->GetUserCookSpot(1);
    EXPECT_EQ(spot.ActionType(), "Idle");  // the magic-powder scene plays first
    Engine::Application::RunFor(2.5);
    ASSERT_EQ(spot.ActionType(), "Cook");
    Commit();
    const auto pan = service->GetUserToolSpot("Pan");
    const int cookTime = service->GetUserToolGachaTime(*service->GetUserTool(pan->ToolId()));
    const int remain = std::stoi(Stored("SELECT remain_time FROM user_cook_spot WHERE spot = 1"));
    EXPECT_LE(remain, cookTime);
    EXPECT_GE(remain, cookTime - 3);  // the tick counted the seconds since
    EXPECT_EQ(Stored("SELECT action_type || ':' || tool_id || ':' || with_magic_powder FROM user_cook_spot WHERE spot = 1"),
              "Cook:" + std::to_string(pan->ToolId()) + ":1");
    EXPECT_EQ(Stored("SELECT group_concat(quantity) FROM user_ingredient WHERE ingredient_id IN (101, 301)"), "5,5");
    EXPECT_EQ(Stored("SELECT user_magic_powder FROM user_data"), std::to_string(powder - 1));
}

struct PairingCase {
    const char* name;
    std::vector<int> taps;       // ingredient ids, in order
    int failingTap;              // the tap a finger cannot make (covered), or 0
    int ingredient1, ingredient2;
    std::vector<int> blocked;    // elements shown blocked afterwards
    std::vector<int> open;       // elements shown open afterwards
};

class GachaRecipePairingTest : public GachaRecipePanelTest, public ::testing::WithParamInterface<PairingCase> {};

// Two event ingredients of their own types and events, held beside the new player's beef and tomato.
TEST_P(GachaRecipePairingTest, FollowsThePairingRules) {
    const PairingCase& pairing = GetParam();
    for (const auto& [id, type, event] : std::vector<std::tuple<int, const char*, int>>{{901, "Cherry", 1}, {902, "Cinnamon", 2}}) {
        const auto ingredient = service->GetIngredient(id);
        ingredient->SetIngredientType(type);
        ingredient->SetRarity(1);
        ingredient->SetEventId(event);
        Hold(id, 2);
    }
    for (int id : {102, 201, 202}) Hold(id, 2);
    Hold(301, 0);
    Hold(302, 2);
    Hold(401, 3);
    Open();
    for (int id : pairing.taps) {
        ScrollRows(service->GetIngredient(id)->EventId() > 0 ? 0.0f : 1.0f);
        EXPECT_EQ(Tap(id), id == pairing.failingTap ? 1 : 0) << id << ": " << errors.str();
        if (id == pairing.failingTap) {
            EXPECT_NE(errors.str().find("is covered by"), std::string::npos) << errors.str();
        }
    }
    EXPECT_EQ(Chosen(panel->Ingredient1()), pairing.ingredient1);
    EXPECT_EQ(Chosen(panel->Ingredient2()), pairing.ingredient2);
    for (int id : pairing.blocked) EXPECT_TRUE(Element(id)->IngredientBlock->activeSelf()) << id;
    for (int id : pairing.open) EXPECT_FALSE(Element(id)->IngredientBlock->activeSelf()) << id;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GachaRecipePairingTest,
    ::testing::Values(
        PairingCase{"SameTypeOtherRarityRefused", {101, 102}, 0, 101, 0, {102, 202, 302}, {101, 201, 401}},
        PairingCase{"TappingTheOnlyChosenClearsIt", {401, 401}, 0, 0, 0, {}, {101, 102, 401}},
        PairingCase{"DifferentRarityRefused", {101, 202}, 0, 101, 0, {202, 302}, {201, 401}},
        PairingCase{"SecondOfAnotherTypePairs", {101, 201}, 0, 101, 201, {401, 102, 202}, {101, 201}},
        PairingCase{"TappingAChosenOneClearsIt", {101, 201, 201}, 0, 101, 0, {202}, {201, 401}},
        PairingCase{"OnlyTheTwoChosenStayTappable", {101, 201, 401}, 401, 101, 201, {102}, {101, 201}},
        PairingCase{"QuantityZeroIsDisabled", {301}, 0, 0, 0, {301}, {101}},
        PairingCase{"EventWithOrdinaryPairs", {901, 101}, 0, 901, 101, {}, {901, 101}},
        PairingCase{"EventWithAnotherEventRefused", {901, 902}, 902, 901, 0, {}, {901}},
        PairingCase{"RarityOfTheFirstRules", {202, 101}, 0, 202, 0, {101}, {302}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GachaRecipePanelTest, RowsStandInSortOrderWithEventRowsLastAndHiddenWhileNoneIsHeld) {
    const auto event = service->GetIngredient(901);
    event->SetIngredientType("Cherry");
    event->SetEventId(1);
    Open();
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < panel->IngredientRowGrid->childCount(); ++i) {
        Engine::GameObject* row = panel->IngredientRowGrid->GetChild(i);
        shown.push_back(row->name() + (row->activeSelf() ? "" : "(hidden)"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"MeatRow", "SeafoodRow", "VegeRow", "FruitRow", "DairyEggRow",
                                               "SpiceSauceRow", "FlourGrainRow", "PoultryRow", "CherryRow(hidden)"}));
    panel->Close();
    Hold(901, 1);
    Open();
    EXPECT_TRUE(panel->RowList().back()->gameObject()->activeSelf());
}

}  // namespace
