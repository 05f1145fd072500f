/*
 * These tests drive a real service object through the life of an event seat: drawing a guest,
 * choosing a quest, filling its slots, assigning dishes, paying out and resting. The fixture first
 * makes a fake HTTP transport announce an event, so each test body begins with the service holding
 * one. Scripted random bytes decide the draws, which lets a test name the exact guest, recipe or
 * tag it expects. Seats and slots are read and changed in place on the service's own rows, while
 * checks against the database commit first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/SC.h"
#include "data/DateTime.h"
#include "events/ServerEventService.h"
#include "platform/http/FakeHttpTransport.h"
#include "platform/http/HttpClient.h"
#include "rules/TrackEventService.h"
#include "tests/platform/HttpTestSupport.h"
#include "tests/rules/ClockFixture.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using Answer = Engine::FakeHttpTransport::Answer;
using ZUV::Business::EventChallengeRecipe;
using ZUV::Business::UserEventChallengeRecipe;
using ZUV::Business::UserEventSeat;
using ZUV::Testing::Row;
using ZUV::Testing::ScriptedRandom;

// The simulated backend reports this as its own time, and event ends are given as offsets from it.
// The time left therefore follows from the two numbers in the answer and not from the date of the
// run.
constexpr std::int64_t kServerTime = 1785000000;

// A player at diner level 5 with an oven, in the Pastry Festival that a simulated backend
// announces; the game clock is driven by hand.
class EventSeatTest : public ZuvTest::ClockFixture {
protected:
    // The row edits come before Announce, so whatever is drawn when the event arrives already sees
    // them.
    void SetUp() override {
        ClockFixture::SetUp();
        StartWith("UPDATE user_data SET diner_level = 5; UPDATE user_tool SET is_unlocked = 1 WHERE tool_id = 301");
        // The seats' scripted draws keep the dairy tag closed until level 7 and the region rows without a tool,
        // so that the random tool of such a row is drawn too.
        for (const auto& pool : service->EventTagPoolList())
            if (pool->TagId() == 205) pool->SetUnlockDinerLevel(7);
        for (const auto& row : service->EventChallengeRecipeList())
            if (row->ChefChallengeType() == "EventRegionDish") row->SetToolType("");
        Announce(kServerTime + 100000);
    }
    void TearDown() override {
        // The transport and the base URL are static settings of HttpClient, not part of the
        // fixture. Left in place, they would still route the requests of later tests to this fake.
        Engine::HttpClient::SetTransport(nullptr);
        Engine::HttpClient::SetBaseUrl("");
        ClockFixture::TearDown();
    }
    // The backend's list holds the festival, ending at `end`; the game asks for it as at start-up.
    void Announce(std::int64_t end) {
        // With end = kServerTime + 100000 the answer carries end_time 1785100000. A second call
        // replaces the transport and brings a new end, which tests use to shorten the event or to
        // announce it again after a restart.
        auto fake = std::make_shared<Engine::FakeHttpTransport>();
        fake->Script("https://backend.test/",
                     Answer::Respond(200, R"({"data":{"server_time":)" + std::to_string(kServerTime) +
                                              R"(,"event_list":[{"event_id":1,"start_buy_time":0,"end_time":)" +
                                              std::to_string(end) + "}]}}"));
        Engine::HttpClient::SetTransport(fake);
        Engine::HttpClient::SetBaseUrl("https://backend.test");
        // The start-up's own request ends first.
        Frames(2);
        service->UpdateServerEvent();
        // The answer arrives over later frames, not inside UpdateServerEvent, so the check has to
        // wait. A failed ASSERT returns from this helper alone: from SetUp it still keeps the test
        // body from running, but a test that calls Announce itself would carry on.
        Frames(3);
        ASSERT_TRUE(service->HasServerEvent());
    }
    // Seat and Slot dereference without a null check, so the numbers must name existing rows. They
    // return the service's own object, which is why tests can compare its address with the pointer
    // a service call returns.
    UserEventSeat& Seat(int seat) { return *service->GetUserEventSeat(seat); }
    UserEventChallengeRecipe& Slot(int seat, int slot) { return *service->GetUserEventChallengeRecipe(seat, slot); }
    // The seat holds `quest`, its slots filled with the scripted bytes.
    void Give(int seat, int quest, std::initializer_list<std::uint8_t> bytes) {
        // The script is local to Give, so its bytes serve this fill and nothing after it. A test
        // that draws later sets up its own script.
        ScriptedRandom random(bytes);
        UserEventSeat& row = Seat(seat);
        // The row keeps both the quest object and its id. They are set by hand here, so both must
        // name the same quest.
        row.SetEventQuest(service->GetEventQuest(quest));
        row.SetEventQuestId(quest);
        row.SetEventId(1);
        row.SetActionType("Active");
        // A quest id asks for a fill for that quest. The refresh test passes 0 instead and finds
        // finished slots and drawn recipes kept.
        service->UpdateEventChallengeRecipeList(seat, quest);
    }
    static std::shared_ptr<EventChallengeRecipe> Requirement(const std::string& type) {
        return Row<EventChallengeRecipe>([&](EventChallengeRecipe& r) { r.SetChefChallengeType(type); });
    }
};

// `own` and `partner` are the guests already on the seat and on the other seat of its pair, 0 for
// none; `guest` is the expected draw.
struct GuestCase {
    int seat;
    int own;
    int partner;
    std::initializer_list<std::uint8_t> bytes;
    int guest;
};

TEST_F(EventSeatTest, AGuestIsNeitherTheSeatsOwnNorItsPartners) {
    const GuestCase cases[] = {
        {1, 0, 0, {9, 8, 7, 6, 5, 4}, 106}, {1, 101, 102, {50, 10, 200, 30}, 104}, {2, 104, 103, {5, 5, 5, 5}, 101},
        {3, 201, 206, {3, 0, 2, 1}, 203},   {4, 202, 203, {9, 9, 9, 0}, 206},
    };
    for (const GuestCase& c : cases) {
        Seat(c.seat).SetGuestId(c.own);
        // Seats pair up as 1 with 2 and 3 with 4: an odd seat looks one up, an even one looks one
        // down. Case seat 4 thus puts 203 on seat 3.
        Seat(c.seat % 2 == 1 ? c.seat + 1 : c.seat - 1).SetGuestId(c.partner);
        ScriptedRandom random(c.bytes);
        // The expected guests fit one byte per remaining candidate, the lowest byte winning and a
        // tie going to the first. With 101 and 102 excluded, bytes 50, 10, 200, 30 fall to 103,
        // 104, 105, 106, and 10 picks 104. Four equal fives pick the first candidate, 101.
        EXPECT_EQ(service->GetEventGuestId(Seat(c.seat)), c.guest) << c.seat;
        // No byte may be left over. A leftover would mean fewer candidates were drawn for than the
        // case assumes.
        EXPECT_EQ(random.Remaining(), 0u) << c.seat;
    }
    // A seat number outside the two pairs gets guest id 0.
    UserEventSeat stranger;
    stranger.SetSeat(5);
    EXPECT_EQ(service->GetEventGuestId(stranger), 0);
}

TEST_F(EventSeatTest, TheRhythmWrapsAndAQuestIsNeverTheOneHeld) {
    UserEventSeat& seat = Seat(1);
    // GetNextEventQuest advances the sequence on the seat it is given and picks a quest of that
    // difficulty. From 0, five calls give 1, 2, 3 and then 1, 2 again, so the loop passes the wrap
    // once.
    seat.SetSequence(0);
    std::vector<int> difficulties, sequences;
    for (int i = 0; i < 5; ++i) {
        const auto quest = service->GetNextEventQuest(seat);
        ASSERT_TRUE(quest);
        difficulties.push_back(quest->Difficulty());
        sequences.push_back(seat.Sequence());
    }
    EXPECT_EQ(difficulties, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(sequences, (std::vector<int>{1, 2, 3, 1, 2}));

    // Quest 2 is the only other quest of the first difficulty, whatever the byte.
    seat.SetSequence(0);
    // With the sequence back at 0 the next call asks for difficulty 1 again, and holding quest 1
    // rules that quest out.
    seat.SetEventQuestId(1);
    ScriptedRandom random({255});
    EXPECT_EQ(service->GetNextEventQuest(seat)->EventQuestId(), 2);
}

TEST_F(EventSeatTest, ASeatWhoseOnlyQuestIsItsOwnStaysFreeWithAWarning) {
    // Difficulty 1 has quests 1 and 2. Level 99 closes the first to a level 5 player and the seat
    // holds the second, so no candidate remains.
    service->GetEventQuest(1)->SetUnlockDinerLevel(99);
    UserEventSeat& seat = Seat(1);
    seat.SetActionType("Cooldown");
    // A rest with no time left makes the seat due for its next guest; otherwise the check would
    // have no reason to look for a quest.
    seat.SetRemainTime(0);
    seat.SetSequence(0);
    seat.SetEventQuestId(2);
    service->CheckUpdateEventSeat(seat);
    EXPECT_TRUE(
        log.Has(Engine::LogType::Warning, "one or less event quest for seat 1 at diner level 5 with difficulty 1"));
    EXPECT_EQ(seat.ActionType(), "Cooldown");
    // The sequence moves on although no quest was found, so the next try asks for difficulty 2 and
    // the seat isn't stuck on 1.
    EXPECT_EQ(seat.Sequence(), 1);
}

// What one slot should hold after a fill. A zero id or an empty tool type means that the slot's
// type sets no such value.
struct SlotExpect {
    const char* type;  // "": no requirement
    int recipeId;
    int tagId;
    const char* toolType;
};
// `bytes` are used up in draw order across the slots, so adding or removing a draw in an earlier
// slot shifts the results of the later ones.
struct FillCase {
    const char* name;
    int quest;
    std::initializer_list<std::uint8_t> bytes;
    SlotExpect slots[3];
};

// Bytes 200, 100 give recipe 42 and bytes 0, 9 give 41: in both cases the lower byte wins. The
// last case changes the requirement row itself, so a new case using quest 4 also gets the random
// tool.
TEST_F(EventSeatTest, ANewQuestFillsEachSlotByItsType) {
    const FillCase cases[] = {
        {"IngredientPowderShiny",
         5,
         {8, 4, 0, 1},
         {{"EventIngredientDish", 0, 207, "Pan"}, {"MagicPowderDish", 0, 0, ""}, {"ShinyDish", 0, 0, ""}}},
        {"OvenDish", 2, {200, 100}, {{"EventDish", 42, 0, ""}, {"", 0, 0, ""}, {"", 0, 0, ""}}},
        {"AnyUnlockedToolDish", 1, {0, 9}, {{"EventDish", 41, 0, ""}, {"", 0, 0, ""}, {"", 0, 0, ""}}},
        {"PoolAndRegion",
         4,
         {5, 9, 1, 7, 3, 2},
         {{"EventPoolDish", 11, 0, ""}, {"EventRegionDish", 0, 104, "Oven"}, {"", 0, 0, ""}}},
    };
    // The shipped region dishes name their tool; one without draws an unlocked tool, with a warning.
    service->GetEventChallengeRecipe(4, 2)->SetToolType("");
    for (const FillCase& c : cases) {
        // Emptied first: a slot keeps the tag and tool type of an earlier quest's tag dish.
        service->SkipEventQuest(Seat(1));
        Give(1, c.quest, c.bytes);
        for (int slot = 1; slot <= 3; ++slot) {
            const UserEventChallengeRecipe& row = Slot(1, slot);
            const SlotExpect& want = c.slots[slot - 1];
            // The requirement is null for a slot the quest doesn't use, so it is tested before its
            // type is read.
            const auto& requirement = row.EventChallengeRecipe();
            EXPECT_EQ(requirement ? requirement->ChefChallengeType() : "", want.type) << c.name << slot;
            EXPECT_EQ(row.RecipeId(), want.recipeId) << c.name << slot;
            EXPECT_EQ(row.TagId(), want.tagId) << c.name << slot;
            EXPECT_EQ(row.ToolType(), want.toolType) << c.name << slot;
            // Unused slots carry the quest id too, so a set id doesn't prove that a slot asks for
            // something.
            EXPECT_EQ(row.EventQuestId(), c.quest) << c.name << slot;
            EXPECT_FALSE(row.Completed()) << c.name << slot;
        }
    }
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "EventRegionDish should not implement random tool"));
    // The asked recipe's hint waits its time: the player has not seen it.
    Give(1, 2, {200, 100});
    EXPECT_EQ(Slot(1, 1).ShowHintRemainTime(), 300);
}

TEST_F(EventSeatTest, ARefreshKeepsDoneSlotsAndDrawnRecipesAndDrawsAMissingTag) {
    service->GetEventChallengeRecipe(4, 2)->SetToolType("");  // drawn at random, as the test of the fill
    Give(1, 4, {5, 9, 1, 7, 3, 2});
    // Slot 1 is finished and slot 2 lacks just its tag, so the refresh has to leave one alone and
    // mend the other.
    Slot(1, 1).SetCompleted(true);
    Slot(1, 2).SetTagId(0);
    {
        // The results fit three bytes for the tag and two for the tool: 0, 9, 9 picks the first
        // tag, 103, and 9, 0 picks the second tool, the oven. The inner block ends this script
        // before Give starts another.
        ScriptedRandom random({0, 9, 9, 9, 0});
        service->UpdateEventChallengeRecipeList(1, 0);
        EXPECT_EQ(random.Remaining(), 0u);
    }
    EXPECT_TRUE(Slot(1, 1).Completed());
    EXPECT_EQ(Slot(1, 1).RecipeId(), 11);
    EXPECT_EQ(Slot(1, 2).TagId(), 103);
    EXPECT_EQ(Slot(1, 2).ToolType(), "Oven");

    Give(1, 2, {200, 100});
    // An empty script has no byte to give. The check below takes an error mentioning "random" as
    // the sign that the refresh drew anyway.
    ScriptedRandom none({});
    service->UpdateEventChallengeRecipeList(1, 0);
    EXPECT_EQ(Slot(1, 1).RecipeId(), 42);
    EXPECT_FALSE(log.Has(Engine::LogType::Error, "random"));
}

TEST_F(EventSeatTest, ADishGoesToTheHighestOrderThenTheLowestSlot) {
    auto& recipe41 = *service->GetUserRecipe(41);
    recipe41.SetRating(1);
    Give(1, 2, {0, 9});         // asks for recipe 41
    Give(2, 11, {0, 9, 9, 0});  // ingredient tag, magic powder, shiny
    // The dish fits both the slot asking for recipe 41 and the shiny slot of seat 2, and the named
    // recipe wins. That slot is then taken, so the same dish offered again goes to slot 3 of seat
    // 2.
    const auto first = service->CheckAssignEventChallengeRecipe(recipe41, true, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), &Slot(1, 1));
    const auto second = service->CheckAssignEventChallengeRecipe(recipe41, true, false);
    ASSERT_TRUE(second);
    EXPECT_EQ(second.get(), &Slot(2, 3));
    EXPECT_TRUE(second->Shiny());
    EXPECT_EQ(second->RecipeId(), 41);

    // Two tag slots open for any dish: slot 1 of seat 2 comes before slot 3 of seat 1.
    for (int seat : {1, 2})
        for (int slot = 1; slot <= 3; ++slot) Slot(seat, slot).SetCompleted(true);
    for (const auto& [seat, slot] : {std::pair{1, 3}, std::pair{2, 1}}) {
        // Both slots get the same requirement type, so they tie in order and the slot number alone
        // decides.
        Slot(seat, slot).SetEventChallengeRecipe(Requirement("EventIngredientDish"));
        Slot(seat, slot).SetCompleted(false);
        Slot(seat, slot).SetTagId(0);
        Slot(seat, slot).SetToolType("");
    }
    EXPECT_EQ(service->CheckAssignEventChallengeRecipe(recipe41, false, false).get(), &Slot(2, 1));

    // With every level paid no slot takes a dish.
    service->UserData()->SetNextEventReward(nullptr);
    EXPECT_FALSE(service->CheckAssignEventChallengeRecipe(recipe41, false, false));
}

TEST_F(EventSeatTest, CollectingAnEventDishFillsItsSlotAndMarksTheQuestComplete) {
    Give(1, 2, {0, 9});
    // Emptying seat 2 leaves seat 1 as the place where a collected dish can land.
    service->SkipEventQuest(Seat(2));
    RestartWithCookSpots("(1, 301, 901, 902, 'Complete', 0, 0), (2, 301, 901, 902, 'Complete', 0, 0)");
    // The oven's everyday dish of the same pair would share the draw.
    service->GetRecipe(70)->SetUnlockDinerLevel(99);
    StopTheTick();
    Announce(kServerTime + 100000);
    // The restart reloads the player from storage, so these two checks confirm that the quest and
    // its drawn recipe survived before anything is collected.
    ASSERT_EQ(Slot(1, 1).RecipeId(), 41);
    ASSERT_FALSE(Slot(1, 1).Completed());
    // Each collection replays the same four bytes, so both spots yield recipe 41. The different
    // outcomes then come from the chef challenge slots and not from the draw.
    const auto collect = [&](int spot) {
        ScriptedRandom random({0, 200, 0, 200});
        return service->CollectUserCookSpot(*service->GetUserCookSpot(spot));
    };
    // The chef challenge comes first: a dish that fills its slot is not offered to the event.
    const auto first = collect(1);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].UserRecipe->RecipeId(), 41);
    EXPECT_TRUE(first[0].UserChefChallengeRecipe);
    EXPECT_FALSE(first[0].UserEventChallengeRecipe);
    EXPECT_FALSE(Slot(1, 1).Completed());

    // With each chef slot finished none can claim the dish, and it passes on to the event.
    for (const auto& slot : service->UserChefChallengeRecipeList()) slot->SetCompleted(true);
    const auto dishes = collect(2);
    ASSERT_FALSE(dishes.empty());
    EXPECT_EQ(dishes[0].UserRecipe->RecipeId(), 41);
    EXPECT_EQ(dishes[0].UserEventChallengeRecipe.get(), &Slot(1, 1));
    // Quest 2 uses one slot, so this single dish completes it.
    EXPECT_TRUE(service->UserData()->HasCompletedEventQuest());
    Commit();
    EXPECT_EQ(
        Stored("SELECT completed || ':' || recipe_id FROM user_event_challenge_recipe WHERE seat = 1 AND slot = 1"),
        "1:41");
}

TEST_F(EventSeatTest, ACompletedQuestPaysAndReseatsAndPointsPayTheLevelsInOrder) {
    std::vector<std::string> tracked;
    Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink(
        [&](const std::string& name, const std::string* value) {
            // A missing value is recorded as empty text, so an entry ending in "=" had no value or
            // an empty one.
            tracked.push_back(name + "=" + (value ? *value : ""));
        });
    Give(1, 2, {0, 9});
    auto& data = *service->UserData();
    data.SetUserEventPoint(20);
    const int coins = data.UserCoin();
    const int guest = Seat(1).GuestId();
    service->CompleteEventQuest(Seat(1));
    // The quest pays 15 points and 40 coins: 20 + 15 = 35.
    EXPECT_EQ(data.UserEventPoint(), 35);
    EXPECT_EQ(data.UserCoin(), coins + 40);
    EXPECT_EQ(Seat(1).ActionType(), "Active");
    // Give leaves the seat's sequence alone, so the reseat continues the rhythm from where the
    // announcement left it.
    EXPECT_EQ(Seat(1).EventQuest()->Difficulty(), 2);
    EXPECT_NE(Seat(1).GuestId(), guest);

    service->CheckUpdateEventLevelStart(1, 1);
    // Level 1 costs 30 points, and 35 - 30 leaves 5 towards the next level.
    EXPECT_EQ(service->CheckCollectEventReward(), (std::vector<int>{1}));
    EXPECT_EQ(data.UserEventPoint(), 5);
    // 5 + 225 = 230 covers levels 2 and 3 exactly. One call pays as many levels as the points
    // reach, in rising order, and leaves 0, so the call after it pays none.
    data.SetUserEventPoint(data.UserEventPoint() + 225);
    EXPECT_EQ(service->CheckCollectEventReward(), (std::vector<int>{2, 3}));
    EXPECT_EQ(data.UserEventPoint(), 0);
    EXPECT_EQ(data.CurrentEventRewardLevel(), 3);
    EXPECT_EQ(data.NextEventReward()->Level(), 4);
    EXPECT_EQ(service->CheckCollectEventReward(), std::vector<int>{});
    // Levels 2 and 3 were paid as well but leave no finish entry; the test reported a start for
    // level 1 alone.
    EXPECT_EQ(tracked, (std::vector<std::string>{"event_level_start_1_001=", "event_level_finish_1_001=0"}));
    Commit();
    EXPECT_EQ(Stored("SELECT event_reward_level FROM user_event_record WHERE event_id = 1"), "3");
    // The record stands at 3, so an update to 2 is refused with a warning: the stored level
    // doesn't go down.
    service->CheckUpdateUserEventRecord(1, 2);
    EXPECT_TRUE(
        log.Has(Engine::LogType::Warning, "wrong event reward level updated: event = 1, event reward level = 2"));
    EXPECT_EQ(service->GetUserEventRecord(1)->EventRewardLevel(), 3);
}

TEST_F(EventSeatTest, AFirstEntryStartsAtTheLastLevelWhosePrizeIsOwned) {
    for (const auto& [sql, level] :
         {std::pair{"UPDATE user_customization SET is_unlocked = 1 WHERE customization_id = 303", 4},
          std::pair{"UPDATE user_tool SET is_unlocked = 1 WHERE tool_id = 303", 5}}) {
        Commit();
        // Without an event record and with the pack's event id at 0, the player counts as entering
        // for the first time. The two rounds use id 303 in different tables, hence the different
        // levels.
        StartWith(std::string("DELETE FROM user_event_record; UPDATE user_data SET event_pack_event_id = 0; ") + sql);
        // Clearing the log keeps a message of the previous round from satisfying the check below.
        log.Clear();
        Announce(kServerTime + 100000);
        EXPECT_EQ(service->UserData()->CurrentEventRewardLevel(), level);
        EXPECT_TRUE(log.Has(Engine::LogType::Log, "update event reward level by customization/tool"));
    }
}

// Without a running event no next guest comes to save the seat, so the completion saves it.
TEST_F(EventSeatTest, AQuestCompletedWithoutARunningEventIsStoredAndNeverPaysTwice) {
    Give(1, 2, {0, 9});
    Commit();
    service->UserData()->SetServerEvent(nullptr);
    const int coins = service->UserData()->UserCoin();
    service->CompleteEventQuest(Seat(1));
    // The second call is deliberate. The first one cleared the quest, so this one finds nothing to
    // pay and warns, and the coins rise by 40 once.
    service->CompleteEventQuest(Seat(1));
    EXPECT_EQ(service->UserData()->UserCoin(), coins + 40);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "event seat 1 holds no quest to complete"));
    Commit();
    EXPECT_EQ(Stored("SELECT action_type || ':' || event_quest_id FROM user_event_seat WHERE seat = 1"), "Cooldown:0");
}

TEST_F(EventSeatTest, ASkippedQuestRestsTheSeatAndTheNextGuestComesAfterTheCooldown) {
    Give(1, 2, {0, 9});
    const int skipped = Seat(1).GuestId();
    service->SkipEventQuest(Seat(1));
    EXPECT_EQ(Seat(1).RemainTime(), 600);
    EXPECT_EQ(Seat(1).ActionType(), "Cooldown");
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_FALSE(Slot(1, slot).EventChallengeRecipe()) << slot;
        EXPECT_EQ(Slot(1, slot).RecipeId(), 0) << slot;
    }
    // The switch also shortens a rest already running, here from 600 s to 3 s.
    service->ToggleCheatEventSeatCooldown();
    EXPECT_EQ(Seat(1).RemainTime(), 3);
    // 14 ticks don't use up the 3 s but 24 do, so the two checks bracket the moment when the next
    // guest arrives.
    Tick(14);
    EXPECT_EQ(Seat(1).ActionType(), "Cooldown");
    Tick(10);
    EXPECT_EQ(Seat(1).ActionType(), "Active");
    EXPECT_NE(Seat(1).GuestId(), skipped);

    // With the switch on, a skip rests 3 s.
    service->SkipEventQuest(Seat(1));
    EXPECT_EQ(Seat(1).RemainTime(), 3);
}

TEST_F(EventSeatTest, TimeAwayEndsACooldownItCoversAndTheEventStaysCurrentPastItsEnd) {
    Announce(kServerTime + 300);
    Tick(10);
    // The end lies 300 s after the reported server time. The tolerance of 2 allows for the frames
    // and ticks run since the answer.
    EXPECT_NEAR(static_cast<double>(service->UserData()->EventRemainTime()), 300, 2);
    service->SkipEventQuest(Seat(1));
    const auto signOut = Tavlek::Data::NowLocal();
    // 599 s away from a 600 s rest leave 1 s, so the seat must still be resting.
    service->ResumeUpdateGameTime(signOut, Tavlek::Data::AddSeconds(signOut, 599), true);
    EXPECT_EQ(Seat(1).RemainTime(), 1);
    EXPECT_EQ(Seat(1).ActionType(), "Cooldown");

    // Away past the end of the event: the seat takes its next guest, the event ends only on screen.
    Engine::Application::Step(1000);
    // 2000 s far exceed the 1 s left. The remainder stops at 0 instead of going negative, and the
    // seat is refilled during the resume itself.
    service->ResumeUpdateGameTime(signOut, Tavlek::Data::AddSeconds(signOut, 2000), true);
    EXPECT_EQ(Seat(1).RemainTime(), 0);
    EXPECT_EQ(Seat(1).ActionType(), "Active");
    Tick(10);
    EXPECT_EQ(service->UserData()->EventRemainTime(), 0);
    EXPECT_FALSE(service->ServerEventService()->CanPlayEvent());
    // An expired event is still held, so HasServerEvent doesn't tell whether it can be played;
    // CanPlayEvent does.
    EXPECT_TRUE(service->HasServerEvent());
}

}  // namespace
