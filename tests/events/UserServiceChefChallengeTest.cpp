/*
 * Tests the nine challenge slots that a player has to fill to reach the next diner level: how they
 * are set up, which slot a cooked dish fills, when the challenge is complete and what a level-up
 * unlocks. Slots hold the requirements of the level above the player's own, so reaching level 2
 * replaces them with those of level 3. Most tests change the service's objects directly and
 * restart or read the database to see what was kept. The last fixture uses the real start-up with
 * a test backend, because a level-up can also open a running event and its seats.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "data/business/ChefChallengeRecipe.h"
#include "data/models/UserRecipeDao.h"
#include "events/ServerEventService.h"
#include "platform/http/HttpClient.h"
#include "tests/rules/ClockFixture.h"
#include "tests/rules/RulesTestSupport.h"
#include "tests/support/NamedCase.h"
#include "tests/support/StartupFixture.h"
#include "tests/support/TestBackend.h"

namespace {

using ZUV::Business::ChefChallengeRecipe;
using ZUV::Business::UserChefChallengeRecipe;
using ZUV::Business::UserRecipe;
using ZUV::Testing::Row;
using ZUV::Testing::ScriptedRandom;
using ZuvTest::PrintTo;

// A player at diner level 1 working towards the challenge of level 2; the game clock is driven
// by hand.
class ChefChallengeTest : public ZuvTest::ClockFixture {
protected:
    UserChefChallengeRecipe& Slot(int slot) { return *service->GetUserChefChallengeRecipe(slot); }
    UserRecipe& Recipe(int recipeId) { return *service->GetUserRecipe(recipeId); }
    // Only the recipes a test owns are unlocked.
    void SetUp() override {
        // The base set-up creates the service, so it must run before the recipes can be locked.
        ClockFixture::SetUp();
        for (const auto& recipe : service->UserRecipeDict().Values()) {
            // Locked in memory and saved as well; otherwise a restart within a test would load the
            // starting recipes as owned again.
            recipe->SetIsUnlocked(false);
            ZUV::Models::UserRecipeDao::Save(*recipe);
        }
    }
    // Changes memory and database together, so that the recipe is still owned after a restart.
    void Own(int recipeId, int rating) {
        UserRecipe& recipe = Recipe(recipeId);
        recipe.SetIsUnlocked(true);
        recipe.SetRating(rating);
        ZUV::Models::UserRecipeDao::Save(recipe);
    }
    // Every slot without a requirement except those given.
    void Require(const std::vector<std::shared_ptr<ChefChallengeRecipe>>& requirements) {
        // All nine slots are rewritten. With two requirements, slots 1 and 2 get them and slots 3
        // to 9 get null, which means nothing is asked there.
        for (int slot = 1; slot <= 9; ++slot) {
            Slot(slot).SetChefChallengeRecipe(slot <= static_cast<int>(requirements.size()) ? requirements[slot - 1]
                                                                                            : nullptr);
            // Progress is cleared too, so a slot filled or given a dish earlier cannot influence
            // the next check. Requirements that ask for a certain dish need its id set again
            // afterwards.
            Slot(slot).SetCompleted(false);
            Slot(slot).SetRecipeId(0);
        }
    }
    std::string StoredSlots() {
        return Stored("SELECT group_concat(slot || ':' || recipe_id || ':' || completed || ':' || shiny, ' ') FROM "
                      "(SELECT * FROM user_chef_challenge_recipe ORDER BY slot)");
    }
};

// Builds a requirement that belongs to no content row. The defaults ask for nothing: rating 0,
// reference 0 and an empty tool type match any dish of the kind. For Dish and NewDish the
// reference is a region tag.
std::shared_ptr<ChefChallengeRecipe> Requirement(const std::string& type, int rating = 0, int referenceId = 0,
                                                 const std::string& toolType = "") {
    return Row<ChefChallengeRecipe>([&](ChefChallengeRecipe& r) {
        r.SetChefChallengeType(type);
        r.SetRating(rating);
        r.SetReferenceId(referenceId);
        r.SetToolType(toolType);
    });
}

TEST_F(ChefChallengeTest, ANewPlayerHasNineSlotsOfTheNextLevelStoredAtStartUp) {
    ASSERT_EQ(service->UserChefChallengeRecipeList().size(), 9u);
    for (int slot = 1; slot <= 9; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Slot(slot).ChefChallengeRecipe(), service->GetChefChallengeRecipe(2, slot));
        EXPECT_FALSE(Slot(slot).Completed());
    }
    // Slot 3 takes its dish from the requirement's reference id. Slot 1 has no dish of its own, so
    // its recipe id stays 0.
    EXPECT_EQ(Slot(3).RecipeId(), 7);
    EXPECT_EQ(Slot(3).Recipe(), service->GetRecipe(7));
    EXPECT_EQ(Slot(4).RecipeId(), 1);
    EXPECT_EQ(Slot(1).RecipeId(), 0);
    EXPECT_FALSE(service->CanCompleteChefChallenge());
    EXPECT_EQ(Stored("SELECT count(*) FROM user_chef_challenge_recipe"), "9");
}

TEST_F(ChefChallengeTest, ARestartDrawsOpenRandomSlotsAgainAndKeepsFilledOnes) {
    // Level 3's challenge, whose slot 5 asks for a random owned dish, applies at level 2.
    RestartWith("UPDATE user_data SET diner_level = 2");
    Own(1, 1);
    Own(2, 1);
    Own(3, 1);
    // Slot 6 is filled by hand with a shiny dish, so that the update and the restart both have
    // something to preserve.
    Slot(6).SetCompleted(true);
    Slot(6).SetRecipeId(3);
    Slot(6).SetShiny(true);
    {
        ScriptedRandom random({200, 0});  // slot 5 draws between 1 and 2 (slots 3 and 4 hold 12 and 3): 2 wins
        // False keeps the slots already filled; the draw concerns the open slot 5.
        service->UpdateChefChallengeRecipeList(3, false);
    }
    EXPECT_EQ(Slot(5).RecipeId(), 2);
    EXPECT_EQ(Slot(5).Recipe(), service->GetRecipe(2));
    // The slots were changed in memory and have to be stored before the restart reads them.
    Commit();
    RestartWith("UPDATE user_data SET sign_out_time = '9999-01-01 00:00:00'");
    EXPECT_NE(Slot(5).RecipeId(), 3);  // slot 4 asks for recipe 3
    // The unfilled slot 5 is drawn again without a script, so recipe 1 or 2 may come up; what
    // matters is that some dish is found and that it is not slot 4's.
    EXPECT_GT(Slot(5).RecipeId(), 0);
    EXPECT_TRUE(Slot(6).Completed());
    EXPECT_TRUE(Slot(6).Shiny());
    EXPECT_EQ(Slot(6).RecipeId(), 3);
    EXPECT_EQ(Slot(6).Recipe(), service->GetRecipe(3));
}

TEST_F(ChefChallengeTest, ARandomDishNeverRepeatsALowerSlotsRecipe) {
    for (int id : {1, 2, 3, 4, 5}) Own(id, 1);
    Slot(1).SetRecipeId(1);
    Slot(2).SetRecipeId(2);
    // An empty slot excludes no recipe, so slots 1, 2 and 4 rule out 1, 2 and 3.
    Slot(3).SetRecipeId(0);
    Slot(4).SetRecipeId(3);
    Slot(6).SetRecipeId(4);  // higher slots are not asked
    {
        // Recipe 4 draws 200 and recipe 5 draws 0, and the lower draw wins. The 9 is there to show
        // that no third draw is made: excluded recipes are dropped before the drawing, not after.
        ScriptedRandom random({200, 0, 9});  // recipes 4 and 5 are left
        const auto drawn = service->GetRandomOwnedDish(5);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->RecipeId(), 5);
        EXPECT_EQ(random.Remaining(), 1u);  // one draw per candidate: 4 and 5
    }
    // Now the four lower slots hold recipes 1 to 4 and recipe 5 is locked below, which leaves no
    // candidate: the result is null, with a warning in the log.
    for (int slot = 1; slot <= 4; ++slot) Slot(slot).SetRecipeId(slot);
    Own(5, 0);
    Recipe(5).SetIsUnlocked(false);
    EXPECT_FALSE(service->GetRandomOwnedDish(5));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "no recipe found for RandomOwnedDish"));
}

// One row of the table: the requirements from slot 1 upwards, the dish as it was cooked, and the
// slot expected to take it. The name becomes part of the test's name, so it may hold letters and
// digits but no spaces or punctuation.
struct OrderCase {
    const char* name;
    std::vector<std::shared_ptr<ChefChallengeRecipe>> slots;
    int rating;
    bool isNew, shiny, withMagicPowder;
    int filled;  // 0: none
};

class ChefChallengeOrderTest : public ChefChallengeTest, public ::testing::WithParamInterface<OrderCase> {};

// Recipe 1 is a pan dish of region tag 101.
TEST_P(ChefChallengeOrderTest, ADishFillsTheHighestOrderThenTheLowestSlot) {
    const OrderCase& c = GetParam();
    Own(1, c.rating);
    Require(c.slots);
    for (int slot = 1; slot <= static_cast<int>(c.slots.size()); ++slot) {
        const auto& type = c.slots[slot - 1]->ChefChallengeType();
        // These two kinds compare the dish with the slot's own recipe id, which Require has just
        // set to 0. Without this line they could not match recipe 1.
        if (type == "SpecificDish" || type == "RandomOwnedDish") Slot(slot).SetRecipeId(1);
    }
    const auto filled = service->CheckAssignChefChallengeRecipe(Recipe(1), c.isNew, c.shiny, c.withMagicPowder);
    if (c.filled == 0) {
        EXPECT_FALSE(filled);
        for (int slot = 1; slot <= 9; ++slot) EXPECT_FALSE(Slot(slot).Completed());
        return;
    }
    ASSERT_TRUE(filled);
    // The returned object must be the slot held by the service, not a copy of it.
    EXPECT_EQ(filled.get(), &Slot(c.filled));
    EXPECT_TRUE(filled->Completed());
    EXPECT_EQ(filled->RecipeId(), 1);
    EXPECT_EQ(filled->Recipe(), service->GetRecipe(1));
    EXPECT_EQ(filled->Shiny(), c.shiny);
    // One dish fills one slot at most, even where several requirements would accept it, as in
    // TieGoesToTheLowerSlot.
    for (int slot = 1; slot <= 9; ++slot)
        EXPECT_EQ(Slot(slot).Completed(), slot == c.filled) << slot;
}

// Together the rows give the order NewDish, ShinyDish, MagicPowderDish, then SpecificDish and
// RandomOwnedDish by their rating, then Dish. The order rows put the winner in slot 2, so a search
// that took the first match would fail them. RatingTooLow has a dish of rating 1 against demands
// of 3 and 2, so neither slot fills. ShinyWhateverTheDish asks for rating 5, tag 999 and an oven,
// and a shiny pan dish of rating 1 still counts.
INSTANTIATE_TEST_SUITE_P(
    Table, ChefChallengeOrderTest,
    ::testing::Values(
        OrderCase{"NewDishBeforeDish", {Requirement("Dish"), Requirement("NewDish")}, 1, true, false, false, 2},
        OrderCase{"ShinyBeforeMagicPowder",
                  {Requirement("MagicPowderDish"), Requirement("ShinyDish")}, 1, false, true, true, 2},
        OrderCase{"NewDishBeforeShiny", {Requirement("ShinyDish"), Requirement("NewDish")}, 1, true, true, false, 2},
        OrderCase{"MagicPowderBeforeSpecific",
                  {Requirement("SpecificDish", 3), Requirement("MagicPowderDish")}, 3, false, false, true, 2},
        OrderCase{"SpecificBeforeDish", {Requirement("Dish"), Requirement("SpecificDish", 3)}, 3, false, false, false,
                  2},
        OrderCase{"HigherRatedOwnedDishFirst",
                  {Requirement("RandomOwnedDish", 1), Requirement("SpecificDish", 2)}, 2, false, false, false, 2},
        OrderCase{"TieGoesToTheLowerSlot", {Requirement("Dish"), Requirement("Dish")}, 1, false, false, false, 1},
        OrderCase{"RatingTooLow", {Requirement("SpecificDish", 3), Requirement("Dish", 2)}, 1, false, false, false, 0},
        OrderCase{"NewDishIgnoresRating", {Requirement("NewDish")}, 1, true, false, false, 1},
        OrderCase{"ReCookedNeverFillsNewDish", {Requirement("NewDish")}, 5, false, false, false, 0},
        OrderCase{"ShinyWhateverTheDish", {Requirement("ShinyDish", 5, 999, "Oven")}, 1, false, true, false, 1},
        OrderCase{"TagAndToolMatch", {Requirement("Dish", 0, 101, "Pan")}, 1, false, false, false, 1},
        OrderCase{"WrongTag", {Requirement("NewDish", 0, 102)}, 1, true, false, false, 0},
        OrderCase{"WrongTool", {Requirement("Dish", 0, 0, "Pot")}, 1, false, false, false, 0},
        OrderCase{"MagicPowderNeedsThePowder", {Requirement("MagicPowderDish")}, 1, false, false, false, 0},
        OrderCase{"UnknownKindIsSkipped", {Requirement("Banquet"), Requirement("Dish")}, 1, false, false, false, 2}),
    ::testing::PrintToStringParamName());

TEST_F(ChefChallengeTest, CompletionNeedsARequirementAndEveryRequiredSlotFilled) {
    // With no requirement at all nothing is left open, yet the challenge must not count as
    // complete.
    Require({});
    EXPECT_FALSE(service->CanCompleteChefChallenge());
    // Slots 3 to 9 have no requirement and are not waited for: one of two filled is not enough,
    // both are.
    Require({Requirement("Dish"), Requirement("Dish")});
    Slot(1).SetCompleted(true);
    EXPECT_FALSE(service->CanCompleteChefChallenge());
    Slot(2).SetCompleted(true);
    EXPECT_TRUE(service->CanCompleteChefChallenge());
}

TEST_F(ChefChallengeTest, ARequirementNamingMissingContentStaysOpenWithAWarning) {
    // Slot 3's reference names a recipe and slot 7's a tag, so the two warnings come from
    // different lookups.
    service->GetChefChallengeRecipe(2, 3)->SetReferenceId(9999);
    service->GetChefChallengeRecipe(2, 7)->SetReferenceId(9998);
    service->UpdateChefChallengeRecipeList(2, true);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "chef challenge slot 3 names a missing recipe 9999"));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "chef challenge slot 7 names a missing tag 9998"));
    // The slot keeps the missing id but has no recipe object, so code reading Recipe() has to
    // expect null here.
    EXPECT_EQ(Slot(3).RecipeId(), 9999);
    EXPECT_FALSE(Slot(3).Recipe());
    Own(1, 5);
    // Nine calls, one for each slot, with a dish that is new, shiny, powdered and rated 5. That is
    // enough to fill any slot that can be filled, so the ones still open are those with missing
    // content.
    for (int i = 0; i < 9; ++i) service->CheckAssignChefChallengeRecipe(Recipe(1), true, true, true);
    EXPECT_FALSE(Slot(3).Completed());
    EXPECT_FALSE(Slot(7).Completed());
    // A slot whose content is missing still counts as required and therefore blocks the level-up.
    EXPECT_FALSE(service->CanCompleteChefChallenge());
}

TEST_F(ChefChallengeTest, ALevelUpUnlocksTheLevelsFreeItemsAndSetsTheNextSlots) {
    auto& data = *service->UserData();
    service->GetTool(301)->SetUnlockType("");  // an oven for free at level 2
    const auto gacha = service->GetUserShopGachaByEventId(0);
    ASSERT_TRUE(gacha);
    ASSERT_EQ(gacha->MaxEnergy(), 5);
    ASSERT_FALSE(service->GetUserShopSlot(3)->IsUnlocked());
    // This count and the bubble flag below get values other than their defaults, so that the
    // level-up's resets can be seen.
    Recipe(2).SetRecipePoolGachaCount(2);
    data.SetChefChallengeBubbleShown(true);
    service->DinerLevelUp();

    EXPECT_EQ(data.DinerLevel(), 2);
    EXPECT_EQ(data.CurrentDinerLevel(), service->GetDinerLevel(2));
    EXPECT_EQ(data.NextDinerLevel(), service->GetDinerLevel(3));
    EXPECT_TRUE(service->GetUserTool(301)->IsUnlocked());
    // An unlocked oven is also put on the oven spot, ready for use without a choice by the player.
    EXPECT_EQ(service->GetUserToolSpot("Oven")->ToolId(), 301);
    EXPECT_FALSE(service->GetUserTool(102)->IsUnlocked());  // bought with coins
    EXPECT_TRUE(service->GetUserCustomization(1701)->IsUnlocked());
    EXPECT_FALSE(service->GetUserCustomization(602)->IsUnlocked());
    EXPECT_TRUE(service->GetUserShopSlot(3)->IsUnlocked());
    EXPECT_TRUE(service->GetUserShopSlot(3)->ShopBuyConfig());
    EXPECT_FALSE(service->GetUserShopSlot(4)->IsUnlocked());
    EXPECT_EQ(gacha->MaxEnergy(), 7) << "level 2's six and the kitchen pet's one";
    EXPECT_EQ(Recipe(2).RecipePoolGachaCount(), 0);
    EXPECT_TRUE(data.ShowDinerLevelUp());
    EXPECT_FALSE(data.ChefChallengeBubbleShown());
    // The player is now at level 2, so the slots move on to level 3's requirements and start
    // unfilled.
    for (int slot = 1; slot <= 9; ++slot) {
        EXPECT_EQ(Slot(slot).ChefChallengeRecipe(), service->GetChefChallengeRecipe(3, slot)) << slot;
        EXPECT_FALSE(Slot(slot).Completed()) << slot;
    }
    EXPECT_EQ(Slot(3).RecipeId(), 12);
    EXPECT_EQ(Slot(3).ShowHintRemainTime(), 120);  // the player has not seen recipe 12's hint

    const std::int32_t coins = data.UserCoin();
    // Emptied so that the refill shows: the level-up raises the maximum, and collecting the reward
    // fills the energy up to it.
    gacha->SetEnergy(0);
    service->CollectDinerLevelReward();
    EXPECT_FALSE(data.ShowDinerLevelUp());
    EXPECT_EQ(gacha->Energy(), gacha->MaxEnergy());
    EXPECT_GT(data.UserCoin(), coins);
    Commit();
    EXPECT_EQ(Stored("SELECT diner_level || ':' || show_diner_level_up FROM user_data"), "2:0");
    // Slot 3's new recipe 12 and its full hint time are stored together, so a restart goes on with
    // the same countdown.
    EXPECT_EQ(Stored("SELECT recipe_id || ':' || show_hint_remain_time FROM user_chef_challenge_recipe WHERE slot = 3"),
              "12:120");
}

TEST_F(ChefChallengeTest, TheLastLevelLevelsNothing) {
    StartWith("UPDATE user_data SET diner_level = 10");
    auto& data = *service->UserData();
    // Level 10 has no successor. The challenge cannot be completed then, and even a direct call to
    // complete it must leave the level and the level-up flag alone.
    ASSERT_FALSE(data.NextDinerLevel());
    EXPECT_FALSE(service->CanCompleteChefChallenge());
    service->CompleteChefChallenge();
    EXPECT_EQ(data.DinerLevel(), 10);
    EXPECT_FALSE(data.ShowDinerLevelUp());
}

// The real start-up against the test backend, whose event list holds the first festival or nothing.
class DinerLevelUpEventTest : public ZuvTest::StartupFixture {
protected:
    // The replies are copied into a folder of this fixture's own, from which the backend serves
    // them.
    DinerLevelUpEventTest() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(ZUV_SOURCE_DIR) / "tests/support/replies"))
            std::filesystem::copy_file(entry.path(), replies.Path() / entry.path().filename());
        UseBackend(backend.BaseUrl());
    }
    ~DinerLevelUpEventTest() override { Engine::HttpClient::SetBaseUrl(""); }

    // A player at `dinerLevel`, started twice: the first start makes the files.
    ZUV::Services::UserService& StartAt(int dinerLevel, bool withEvent, const std::string& sql = "") {
        // A well-formed answer with an empty list: the request succeeds and announces nothing,
        // unlike a backend that fails.
        if (!withEvent)
            backend.SetReply("event.json", R"({"error_code":0,"data":{"server_time":1785000000,"event_list":[]}})");
        StartAndWait();
        // The file exists after the first start and may be edited once the game has stopped. The
        // extra SQL runs after the level is set.
        Engine::Application::Quit();
        ZUV::Testing::WriteDatabase(UserFile(), "UPDATE user_data SET diner_level = " + std::to_string(dinerLevel) + "; " + sql);
        Relaunch();
        StartAndWait();
        // Resolved after the second start, so that the reference belongs to the game that is
        // running.
        return *Tavlek::SC::Resolve<ZUV::Services::UserService>();
    }
    void StartAndWait() {
        // The second start must not be satisfied by the finish line of the first.
        log.Clear();
        StartGame();
        for (int i = 0; i < 3000 && !log.Has(Engine::LogType::Log, "Request Finished"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        ASSERT_TRUE(log.Has(Engine::LogType::Log, "Request Finished"));
        Frames(2);
    }
    // Gives the four seats in order, a space after each state, so the expected strings end in a
    // space too.
    std::string Seats(ZUV::Services::UserService& service) {
        std::string seats;
        for (int seat = 1; seat <= 4; ++seat) seats += service.GetUserEventSeat(seat)->ActionType() + " ";
        return seats;
    }

    // Declared before the backend, which takes its path, and removed after it.
    ZUV::Testing::TempDir replies;
    ZuvTest::TestBackend backend{replies.Path()};
};

// A player who entered this event before keeps its reward level; no seat is filled by the level-up.
TEST_F(DinerLevelUpEventTest, AtTheEventLevelARunningEventSetsTheRewardLevelAndSeatsNoGuest) {
    // Level 4 is one below the level at which events open, so the event is announced but not
    // entered yet. The stored record holds reward level 3 from an earlier entry.
    auto& service = StartAt(4, true, "INSERT INTO user_event_record (event_id, event_reward_level) VALUES (1, 3)");
    ASSERT_FALSE(service.HasServerEvent());
    service.DinerLevelUp();
    EXPECT_TRUE(service.HasServerEvent());
    // The level comes from the record; a player without one would begin at 0.
    EXPECT_EQ(service.UserData()->CurrentEventRewardLevel(), 3);
    // Starting the game at level 5 seats two guests, but reaching it by a level-up leaves all four
    // seats in cooldown.
    EXPECT_EQ(Seats(service), "Cooldown Cooldown Cooldown Cooldown ");
}

TEST_F(DinerLevelUpEventTest, AtTheEventLevelWithoutAnEventNothingIsSeated) {
    auto& service = StartAt(4, false);
    service.DinerLevelUp();
    EXPECT_EQ(service.UserData()->DinerLevel(), 5);
    EXPECT_FALSE(service.HasServerEvent());
    // Without an announced event no record may appear, not even an empty one.
    EXPECT_FALSE(service.GetUserEventRecord(1));
    EXPECT_EQ(Seats(service), "Cooldown Cooldown Cooldown Cooldown ");
}

TEST_F(DinerLevelUpEventTest, ALevelThatUnlocksASeatSeatsItsGuestOnly) {
    auto& service = StartAt(6, true);
    // Two seats were filled by the start itself, so the change to the third can be put down to the
    // level-up from 6 to 7.
    ASSERT_EQ(Seats(service), "Active Active Cooldown Cooldown ");
    service.DinerLevelUp();
    EXPECT_EQ(service.UserData()->DinerLevel(), 7);
    EXPECT_EQ(Seats(service), "Active Active Active Cooldown ");
    EXPECT_TRUE(service.GetUserEventSeat(3)->EventQuest());
}

}  // namespace
