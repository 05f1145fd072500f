/*
 * Checks the trigger event rules of the user service: which event is offered, how a yes is
 * resolved, what it costs and what an outcome changes. The tests set player state on loaded rows,
 * script the random bytes where a draw is involved, call the service, then read back the state,
 * the log or the stored rows. They share a fixture that starts at diner level 6 with the video
 * timer at 0, and two parameterized fixtures derive from it to run tables of results and outputs.
 * Changed content needs a restart before the service sees it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/business/Vocabularies.h"
#include "platform/Format.h"
#include "rules/TrackEventService.h"
#include "tests/data/DataTestSupport.h"
#include "tests/rules/RulesTestSupport.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZUV::Business::TriggerEventOption;
using ZUV::Testing::Row;
using ZUV::Testing::ScriptedRandom;
using ZuvTest::PrintTo;

// The shipped content: the charity girl's coin (1) and ingredient (2) events, the reporter's video
// (3) and cash (6) events, the shopkeeper's gem (4) and free (900) events, the master chef's coin
// event (901) and the pet's video event (5).
class TriggerEventRulesTest : public ZuvTest::UserServiceFixture {
protected:
    // The base SetUp has to run first, since Data() dereferences the service. A timer at 0 lets
    // video events in, so tests that want the other events set it above 0 themselves.
    void SetUp() override {
        UserServiceFixture::SetUp();
        Data().SetDinerLevel(6);
        Data().SetVideoEventRecoverTime(0);
    }
    // Asks the service anew on each call, so it can still be used after RestartWithContent has
    // restarted the application.
    ZUV::Business::UserData& Data() { return *service->UserData(); }
    // The next start reads the built content changed by `sql`.
    void RestartWithContent(const std::string& sql) {
        // The application is quit before emplace, which destroys the directory of an earlier call
        // before it makes the new one.
        Engine::Application::Quit();
        content.emplace();
        // The top-level entries are linked instead of copied; a subfolder comes along whole
        // through its one link. A link target is stored as given, so ZUV_ASSETS_DIR has to be an
        // absolute path for the links to resolve from the new folder.
        for (const auto& entry : std::filesystem::directory_iterator(ZUV_ASSETS_DIR))
            if (entry.path().filename() != "app.gamedata")
                std::filesystem::create_symlink(entry.path(), content->Path() / entry.path().filename());
        // The database needs a real copy: through a link, the SQL on the next line would change
        // the shipped file for the other tests too. The loop above skips it because copy_file
        // fails when the target already exists.
        std::filesystem::copy_file(std::filesystem::path(ZUV_ASSETS_DIR) / "app.gamedata", content->Path() / "app.gamedata");
        ZUV::Testing::WriteDatabase(content->Path() / "app.gamedata", sql);
        Engine::DataPaths::SetAssetsFolder(content->Path());
        Engine::Resources::SetAssetsDirectory(content->Path());
        RestartLoaded();
    }
    // A member, so that the folder outlives RestartWithContent and is still there in TearDown. It
    // stays empty in tests that run on the shipped content.
    std::optional<ZUV::Testing::TempDir> content;
    void AdoptPet() {
        auto pet = service->GetUserCustomization(1701);
        service->UnlockUserCustomization(*pet, true);
    }
    // The rows stay in the list with a quantity of 0, which is enough to rule out events that need
    // an ingredient.
    void EmptyIngredients() {
        for (const auto& row : service->UserIngredientList()) row->SetQuantity(0);
    }
    // Returns the id of the offered event, or 0 when none is. The bytes are scripted for this one
    // call, one key per candidate, and the lowest key wins. A pick is not a pure query: taking a
    // video event restarts the timer in the player's data.
    int Pick(const std::string& type, int npcId, std::initializer_list<std::uint8_t> bytes) {
        ScriptedRandom random(bytes);
        const auto event = service->GetRandomTriggerEvent(type, npcId);
        return event ? event->TriggerEventId() : 0;
    }
    // Builds an outcome by hand, so a test can pair any output with any event. The event id
    // matters: the video bonus, for one, depends on the event the option belongs to.
    std::shared_ptr<TriggerEventOption> Option(int eventId, const std::string& outputType, float amount) {
        return Row<TriggerEventOption>([&](TriggerEventOption& o) {
            o.SetTriggerEventId(eventId);
            o.SetOutputType(outputType);
            o.SetOutputAmount(amount);
        });
    }
};

TEST_F(TriggerEventRulesTest, AVideoEventWinsWhileTheTimerIsDownAndThenRestartsIt) {
    // The reporter has a video event (3) and a cash event (6): the video one is taken alone.
    EXPECT_EQ(Pick("Npc", 2, {200}), 3);
    // The pick itself wrote the 1800, with no answer given yet. That is why the same guest gets
    // the cash event on the next line.
    EXPECT_EQ(Data().VideoEventRecoverTime(), 1800);
    EXPECT_EQ(Pick("Npc", 2, {0}), 6);
    // While the timer runs a lone video event is never offered; the pet's event needs the pet.
    AdoptPet();
    // The pet's one event is a video event and the timer still stands at 1800, so nothing is left
    // to offer even though the pet is adopted.
    EXPECT_EQ(Pick("Pet", 0, {0}), 0);
    Data().SetVideoEventRecoverTime(0);
    EXPECT_EQ(Pick("Pet", 0, {0}), 5);
}

TEST_F(TriggerEventRulesTest, CandidatesFollowTheGuestTheLevelAndWhatThePlayerHolds) {
    // A running timer keeps the video events 3 and 5 out of every pick in this test.
    Data().SetVideoEventRecoverTime(100);
    // Guest 0 lets every guest's event in: keys for 1, 2, 4, 6, 900, 901 in table order.
    EXPECT_EQ(Pick("Npc", 0, {50, 40, 30, 20, 10, 60}), 900);
    // Guest 4 has events 1 and 2, with keys 9 and 3, so 2 wins.
    EXPECT_EQ(Pick("Npc", 4, {9, 3}), 2);
    // Below its level window an event is never offered.
    Data().SetDinerLevel(1);
    EXPECT_EQ(Pick("Npc", 2, {0}), 0);
    // An ingredient event needs some ingredient in stock; a retired reward event is gone.
    Data().SetDinerLevel(6);
    EmptyIngredients();
    // Three counted answers use up event 1, and the empty stock rules out event 2, so guest 4 has
    // nothing left.
    service->GetUserTriggerEvent(1)->SetTriggerCount(3);
    EXPECT_EQ(Pick("Npc", 4, {0}), 0);
    EXPECT_FALSE(service->CanTriggerEvent(*service->GetTriggerEvent(1)));
}

TEST_F(TriggerEventRulesTest, AnEventWhoseContentCannotBePlayedIsNeverOffered) {
    // One scene of event 6 and one option of event 900 go missing. Either gap is enough to
    // withhold the whole event.
    RestartWithContent("DELETE FROM trigger_event_scene WHERE trigger_event_id = 6 AND scene_type = 'ResultNo';"
                       "DELETE FROM trigger_event_option WHERE trigger_event_id = 900 AND option_type = 'Yes2'");
    // Set again after the restart, because the picks below read the data of the new run.
    Data().SetDinerLevel(6);
    Data().SetVideoEventRecoverTime(100);
    // Guest 2 has two events: 3 is held back by the timer and 6 by its missing scene, so the pick
    // is empty and the log names the scene.
    EXPECT_EQ(Pick("Npc", 2, {0}), 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "trigger event 6 is not offered: its scene ResultNo is missing"));
    // Guest 3 still gets event 4: a broken event drops out alone and does not block the guest's
    // other one.
    EXPECT_EQ(Pick("Npc", 3, {0, 0}), 4);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "trigger event 900 is not offered: its option Yes2 is missing"));
}

// One way to resolve a yes: the state before the call, the random byte and the scene name expected
// back. The case name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
struct ResultCase {
    const char* name;
    // With 0 the event has no reward step, however high the count is.
    int rewardCount;
    // The count as it stands once the current yes has been recorded, so 3 of 3 means that this yes
    // is the third.
    int countAfterAnswer;
    bool withReward;
    float yes1Weight;
    // Drawn as byte / 255 and compared with the weight. An equal value still gives Yes1.
    std::uint8_t byte;
    const char* result;
};

class TriggerEventResultTest : public TriggerEventRulesTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(TriggerEventResultTest, TheYesResultFollowsTheRewardCountThenTheYes1Weight) {
    const ResultCase& c = GetParam();
    // A reference to the loaded row, so the service sees the changed reward count.
    auto& event = *service->GetTriggerEvent(1);
    event.SetRewardTriggerCount(c.rewardCount);
    service->GetUserTriggerEvent(1)->SetTriggerCount(c.countAfterAnswer);
    // The set is a copy, but its members point to the option rows. SetWeight therefore reaches the
    // row itself, while clearing YesReward below changes this local set alone.
    auto options = service->GetTriggerEventOptionSet(1);
    options.Yes1->SetWeight(c.yes1Weight);
    if (!c.withReward) options.YesReward = nullptr;
    ScriptedRandom random({c.byte});
    EXPECT_EQ(service->GetTriggerEventYesResult(event, options), c.result);
}

// Around a weight of 0.7, byte 178 is 0.698 and gives Yes1, while 179 is 0.702 and gives Yes2. At
// the ends, weight 1 accepts even byte 255, and weight 0 accepts byte 0 because 0 is not above 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerEventResultTest,
    ::testing::Values(ResultCase{"ThirdYesGivesTheReward", 3, 3, true, 0.7f, 255, "ResultYesReward"},
                      ResultCase{"SecondYesDraws", 3, 2, true, 0.7f, 255, "ResultYes2"},
                      ResultCase{"NoRewardOptionDraws", 3, 3, false, 0.7f, 0, "ResultYes1"},
                      ResultCase{"NoRewardCountDraws", 0, 9, true, 0.7f, 178, "ResultYes1"},
                      ResultCase{"JustAboveTheWeight", 0, 0, true, 0.7f, 179, "ResultYes2"},
                      ResultCase{"WeightOneAlways", 0, 0, true, 1.0f, 255, "ResultYes1"},
                      ResultCase{"WeightZeroOnlyAtByteZero", 0, 0, true, 0.0f, 0, "ResultYes1"},
                      ResultCase{"WeightZeroOtherwise", 0, 0, true, 0.0f, 1, "ResultYes2"}),
    ::testing::PrintToStringParamName());

TEST_F(TriggerEventRulesTest, AYesIsCountedAndPaysItsPriceANoOnlyReports) {
    std::vector<std::string> sent;
    // The value arrives as a pointer and may be null, in which case the name is recorded with
    // nothing after the equals sign.
    service->TrackEventService()->SetSink([&](const std::string& name, const std::string* value) {
        sent.push_back(name + "=" + (value ? *value : ""));
    });
    const auto& event = *service->GetTriggerEvent(901);
    // Event 901 costs 50 coins: 80 - 50 leaves 30. Recording the answer and paying are separate
    // calls, so the no that follows adds a report but changes neither the count nor the coins.
    Data().SetUserCoin(80);
    service->RecordTriggerEventAnswer(event, true);
    service->SpendTriggerEventInput(event, 0);
    service->RecordTriggerEventAnswer(event, false);
    EXPECT_EQ(service->GetUserTriggerEvent(901)->TriggerCount(), 1);
    EXPECT_EQ(Data().UserCoin(), 30);
    EXPECT_EQ(sent, (std::vector<std::string>{"triggerevent_901=1", "triggerevent_901=0"}));

    // An ingredient event takes exactly one unit, whatever its amount says.
    const int held = service->GetUserIngredient(101)->Quantity();
    service->SpendTriggerEventInput(*service->GetTriggerEvent(2), 101);
    EXPECT_EQ(service->GetUserIngredient(101)->Quantity(), held - 1);
}

TEST_F(TriggerEventRulesTest, AVideoEventDoublesItsAmountWithTheBonusAndIsCheckedAfterDoubling) {
    const auto coins = Option(3, "EarnCoin", 100);
    EXPECT_FLOAT_EQ(service->GetTriggerEventOptionOutputAmount(*coins), 100);
    // Customization 802 carries the bonus. It doubles event 3, a video event, from 100 to 200,
    // while the same outcome under event 901 stays at 100.
    service->UnlockUserCustomization(*service->GetUserCustomization(802), true);
    EXPECT_FLOAT_EQ(service->GetTriggerEventOptionOutputAmount(*coins), 200);
    EXPECT_FLOAT_EQ(service->GetTriggerEventOptionOutputAmount(*Option(901, "EarnCoin", 100)), 100);

    const int before = Data().UserCoin();
    service->ApplyTriggerEventOption(*coins, 0);
    EXPECT_EQ(Data().UserCoin(), before + 200);
    // 0.6 doubled is 1.2: refused.
    auto& spot = *service->GetUserCookSpot(1);
    // The 100 s are there to show a refused outcome: an accepted decrease would have changed them.
    spot.SetRemainTime(100);
    service->ApplyTriggerEventOption(*Option(5, "DecreaseCookPeriod", 0.6f), 0);
    EXPECT_EQ(spot.RemainTime(), 100);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "DecreaseCookPeriod with wrong value 1.2"));
}

// One outcome to apply and the state expected afterwards. The state is compared as text, so one
// table can cover coins, cook times, prices and countdowns.
struct OutputCase {
    const char* name;
    const char* outputType;
    float amount;
    // What the outcome changed, read after it is applied.
    std::function<std::string(ZUV::Services::UserService&)> after;
    const char* expected;
    const char* warning;
};

// Gives the remaining seconds of spots 1 to 3 and then the action of spot 1, such as "10 1 0
// Idle". The action shows that changing the time does not start a cook.
std::string Spots(ZUV::Services::UserService& s) {
    std::string text;
    for (int spot = 1; spot <= 3; ++spot) text += std::to_string(s.GetUserCookSpot(spot)->RemainTime()) + " ";
    return text + s.GetUserCookSpot(1)->ActionType();
}
// Locked slots are marked with an x; they keep their modifier at 0 when the unlocked ones change.
// Engine::ToString writes 0.25 where std::to_string would give 0.250000, and each slot ends in a
// space, the last one too.
std::string Prices(ZUV::Services::UserService& s) {
    std::string text;
    for (const auto& slot : s.UserShopSlotList())
        text += (slot->IsUnlocked() ? "" : "x") + Engine::ToString(slot->PriceModifier()) + " ";
    return text;
}
std::string Refresh(ZUV::Services::UserService& s) { return std::to_string(s.UserData()->ShopBuyRefreshRemainTime()); }
// The order is coins, gems, cash, magic powder, so "0 3 0 0" means three gems.
std::string Wallet(ZUV::Services::UserService& s) {
    const auto& d = *s.UserData();
    return std::to_string(d.UserCoin()) + " " + std::to_string(d.UserGem()) + " " + std::to_string(d.UserCash()) + " " +
           std::to_string(d.UserMagicPowder());
}

class TriggerEventOutputTest : public TriggerEventRulesTest, public ::testing::WithParamInterface<OutputCase> {
protected:
    void SetUp() override {
        // The parent prepares the service first; the values below then overwrite what it loaded,
        // so each expected text can be worked out from them.
        TriggerEventRulesTest::SetUp();
        // Spots at 10 s, 1 s and 0 s (idle); a 300 s shop countdown; no money.
        service->GetUserCookSpot(1)->SetRemainTime(10);
        service->GetUserCookSpot(2)->SetRemainTime(1);
        service->GetUserCookSpot(3)->SetRemainTime(0);
        service->GetUserCookSpot(1)->SetActionType("Idle");
        Data().SetShopBuyRefreshRemainTime(300);
        Data().SetUserCoin(0);
        Data().SetUserGem(0);
        Data().SetUserCash(0);
        Data().SetUserMagicPowder(0);
    }
};

TEST_P(TriggerEventOutputTest, EachOutputKindAppliesWithinItsRangeAndNothingOutsideIt) {
    const OutputCase& c = GetParam();
    // A guest's outcome also ends the visit.
    service->ForceUpdateCurrentNpc(3);
    // Event 900 is not a video event, so the amount is applied as the table gives it, without
    // doubling.
    service->ApplyTriggerEventOption(*Option(900, c.outputType, c.amount), 0);
    EXPECT_EQ(c.after(*service), c.expected);
    // Checked for each case, the refused outcomes and "None" included: a wrong value changes
    // nothing else but still ends the visit.
    EXPECT_EQ(Data().CurrentNpcId(), 0);
    EXPECT_EQ(Data().NpcAppearRemainTime(), 300);
    if (*c.warning) EXPECT_TRUE(log.Has(Engine::LogType::Warning, c.warning)) << c.warning;
    else EXPECT_EQ(log.Count(Engine::LogType::Warning, "with wrong value"), 0u);
}

// Amounts are cut to whole units, so 50.9 earns 50 coins. Adding 60 s reaches all three spots, the
// idle one too: 70, 61, 60. Halving gives 5 for spot 1 but leaves spot 2 at 1 s. Taking 600 from
// the 300 s shop countdown stops at 1, while taking 100 gives 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerEventOutputTest,
    ::testing::Values(
        OutputCase{"None", "None", 5, Wallet, "0 0 0 0", ""},
        OutputCase{"EarnCoin", "EarnCoin", 50.9f, Wallet, "50 0 0 0", ""},
        OutputCase{"EarnGem", "EarnGem", 3, Wallet, "0 3 0 0", ""},
        OutputCase{"EarnCash", "EarnCash", 2, Wallet, "0 0 2 0", ""},
        OutputCase{"EarnMagicPowder", "EarnMagicPowder", 4, Wallet, "0 0 0 4", ""},
        OutputCase{"EarnFVIsLeftToTheScreen", "EarnFV", 50, Wallet, "0 0 0 0", ""},
        OutputCase{"IncreaseCookPeriod", "IncreaseCookPeriod", 60, Spots, "70 61 60 Idle", ""},
        OutputCase{"IncreaseCookPeriodNegative", "IncreaseCookPeriod", -1, Spots, "10 1 0 Idle",
                   "IncreaseCookPeriod with wrong value -1"},
        OutputCase{"DecreaseCookPeriod", "DecreaseCookPeriod", 0.5f, Spots, "5 1 0 Idle", ""},
        OutputCase{"DecreaseCookPeriodAboveOne", "DecreaseCookPeriod", 1.5f, Spots, "10 1 0 Idle",
                   "DecreaseCookPeriod with wrong value 1.5"},
        OutputCase{"AutoMagicPowder", "AutoMagicPowder", 90,
                   [](ZUV::Services::UserService& s) { return std::to_string(s.GetUserBuff(1)->RemainTime()); }, "90",
                   ""},
        OutputCase{"AutoMagicPowderNegative", "AutoMagicPowder", -5,
                   [](ZUV::Services::UserService& s) { return std::to_string(s.GetUserBuff(1)->RemainTime()); }, "0",
                   "AutoMagicPowder with wrong value -5"},
        OutputCase{"IncreaseShopPrice", "IncreaseShopPrice", 0.25f, Prices, "0.25 0.25 x0 x0 ", ""},
        OutputCase{"IncreaseShopPriceNegative", "IncreaseShopPrice", -0.1f, Prices, "0 0 x0 x0 ",
                   "IncreaseShopPrice with wrong value -0.1"},
        OutputCase{"DecreaseShopPrice", "DecreaseShopPrice", 0.2f, Prices, "0.2 0.2 x0 x0 ", ""},
        OutputCase{"DecreaseShopPriceAboveOne", "DecreaseShopPrice", 1.2f, Prices, "0 0 x0 x0 ",
                   "DecreaseShopPrice with wrong value 1.2"},
        OutputCase{"IncreaseShopRefreshTime", "IncreaseShopRefreshTime", 600, Refresh, "900", ""},
        OutputCase{"IncreaseShopRefreshTimeNegative", "IncreaseShopRefreshTime", -1, Refresh, "300",
                   "IncreaseShopRefreshTime with wrong value -1"},
        OutputCase{"DecreaseShopRefreshTimeStopsAtOne", "DecreaseShopRefreshTime", 600, Refresh, "1", ""},
        OutputCase{"DecreaseShopRefreshTime", "DecreaseShopRefreshTime", 100, Refresh, "200", ""},
        OutputCase{"DecreaseShopRefreshTimeNegative", "DecreaseShopRefreshTime", -100, Refresh, "300",
                   "DecreaseShopRefreshTime with wrong value -100"}),
    ::testing::PrintToStringParamName());

TEST_F(TriggerEventRulesTest, TheOtherOutcomesGiveTheSceneIngredientAndTheCustomization) {
    const int held = service->GetUserIngredient(102)->Quantity();
    // The second argument is the ingredient drawn for the scene. The option holds just the amount,
    // so 102 gains 2.
    service->ApplyTriggerEventOption(*Option(4, "EarnIngredient", 2), 102);
    EXPECT_EQ(service->GetUserIngredient(102)->Quantity(), held + 2);

    auto garland = Option(1, "UnlockCustomization", 0);
    // This outcome is driven by the reference id, not by the amount of 0. It unlocks the
    // customization and also puts it in place at its spot.
    garland->SetOutputReferenceId(802);
    service->ApplyTriggerEventOption(*garland, 0);
    EXPECT_TRUE(service->GetUserCustomization(802)->IsUnlocked());
    EXPECT_EQ(service->GetUserCustomizationSpot("KitchenDecoration3")->CustomizationId(), 802);
}

TEST_F(TriggerEventRulesTest, EarnFVRaisesTheRatingOnceUnlocksALockedRecipeOrCountsAGemStepAtTheTop) {
    auto recipe = service->GetUserRecipe(1);
    // Locked: unlocked at rating 1 and new, no FV.
    recipe->SetIsUnlocked(false);
    recipe->SetFV(0);
    auto dishes = service->TriggerEventUpgradeRecipe(recipe, 50);
    // Stops the test on an empty result, since dishes[0] below would then read past the end.
    ASSERT_EQ(dishes.size(), 1u);
    EXPECT_TRUE(dishes[0].IsNew);
    EXPECT_TRUE(recipe->IsUnlocked());
    EXPECT_EQ(recipe->Rating(), 1);
    EXPECT_EQ(recipe->FV(), 0);

    // 10 FV below the next rating: one step up, the rest kept above the new threshold.
    const int next = recipe->NextRecipeRating()->RequireFV();
    // FV runs on across ratings: next - 10 + 50 gives next + 40. The numerator counts from the new
    // threshold, so it shows 40.
    recipe->SetFV(next - 10);
    dishes = service->TriggerEventUpgradeRecipe(recipe, 50);
    EXPECT_EQ(recipe->Rating(), 2);
    EXPECT_EQ(recipe->FV(), next + 40);
    EXPECT_EQ(dishes[0].FromFV, next - 10);
    EXPECT_EQ(dishes[0].ToFV, next + 40);
    EXPECT_EQ(dishes[0].ToNumerator, 40);

    // At the top rating: gem steps, and a gem when they complete.
    while (recipe->NextRecipeRating()) service->TriggerEventUpgradeRecipe(recipe, 100000);
    // One step short of complete, so a single call fills the row: the steps go back to 0 and one
    // gem is paid. The gems are read after the loop, so the difference belongs to this call alone.
    recipe->SetGemStep(recipe->Recipe()->RequireGemStep() - 1);
    const int gems = Data().UserGem();
    dishes = service->TriggerEventUpgradeRecipe(recipe, 50);
    EXPECT_TRUE(dishes[0].EarnGemStep);
    EXPECT_EQ(recipe->GemStep(), 0);
    EXPECT_EQ(Data().UserGem(), gems + 1);
}

TEST_F(TriggerEventRulesTest, TheSceneDrawsTakeAHeldIngredientOrOneOfTheOutcomesRarity) {
    EmptyIngredients();
    service->GetUserIngredient(201)->SetQuantity(2);
    const auto& charity = *service->GetTriggerEvent(2);
    {
        // Ingredient 201 is the one in stock, so the draw has a single candidate. The braces end
        // this script before the next one is created.
        ScriptedRandom random({0});
        EXPECT_EQ(service->GetTriggerEventSceneIngredient(charity, service->GetTriggerEventOptionSet(2))->IngredientId(),
                  201);
    }
    // The shopkeeper's ingredient outcome asks for rarity 2 or more among the level's ingredients.
    std::vector<std::uint8_t> keys(service->IngredientList().size(), 255);
    // One key per ingredient covers the largest possible number of candidates. All keys are equal,
    // so what the checks below see comes from the rarity and level filter, not from the keys.
    ScriptedRandom random(keys);
    const auto drawn =
        service->GetTriggerEventSceneIngredient(*service->GetTriggerEvent(4), service->GetTriggerEventOptionSet(4));
    ASSERT_NE(drawn, nullptr);
    EXPECT_GE(drawn->Rarity(), 2);
    EXPECT_LE(drawn->UnlockDinerLevel(), 6);
    // The reporter's event 3 has no scene ingredient, and the draw answers that with null.
    EXPECT_EQ(service->GetTriggerEventSceneIngredient(*service->GetTriggerEvent(3), service->GetTriggerEventOptionSet(3)),
              nullptr);
}

TEST_F(TriggerEventRulesTest, TheVisitEndsAndTheCountsAreCommitted) {
    service->ForceUpdateCurrentNpc(4);
    EXPECT_EQ(Data().CurrentNpc(), service->GetNpc(4));
    EXPECT_EQ(Data().NpcAppearRemainTime(), 0);
    // Raises the count of event 3 from 0 to 1 without an answer being recorded.
    service->UpdateTriggerCount(3);
    service->ResetNpc();
    // Stored reads the database, so the changes have to be committed before the two queries.
    Commit();
    EXPECT_EQ(Stored("SELECT current_npc_id || ' ' || npc_appear_remain_time FROM user_data"), "0 300");
    EXPECT_EQ(Stored("SELECT trigger_count FROM user_trigger_event WHERE trigger_event_id = 3"), "1");
}

}  // namespace
