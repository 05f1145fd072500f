#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/ProjectSQLiteDatabaseService.h"
#include "data/SQLiteConnection.h"
#include "tests/rules/RulesTestSupport.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Services::UserService;

class UserServiceNpcsTest : public ZuvTest::UserServiceFixture {
protected:
    // Retires or revives the charity girl's two events: a limit of 0 never retires.
    void CharityEvents(UserService& userService, int limit1, int count1, int limit2, int count2) {
        userService.GetTriggerEvent(1)->SetRewardTriggerCount(limit1);
        userService.GetTriggerEvent(2)->SetRewardTriggerCount(limit2);
        userService.UserTriggerEventDict().Find(1)->SetTriggerCount(count1);
        userService.UserTriggerEventDict().Find(2)->SetTriggerCount(count2);
    }
    std::vector<int> Picks(int times) {
        std::vector<int> ids;
        for (int i = 0; i < times; ++i) {
            const auto npc = service->GetRandomNpc();
            ids.push_back(npc ? npc->NpcId() : 0);
        }
        return ids;
    }
};

TEST_F(UserServiceNpcsTest, LookupsFindTheContentRowsAndNothingForUnknownIds) {
    EXPECT_EQ(service->GetNpc(4)->UnlockDinerLevel(), 3);
    EXPECT_EQ(service->GetTriggerEvent(3)->NpcId(), 2);
    EXPECT_EQ(service->GetNpc(0), nullptr);
    EXPECT_EQ(service->GetNpc(99), nullptr);
    EXPECT_EQ(service->GetTriggerEvent(0), nullptr);
    EXPECT_EQ(service->triggerEventList(), service->TriggerEventDict().Values());
}

TEST_F(UserServiceNpcsTest, FirstStartSeedsOneCountPerTriggerEventAndJoinsIt) {
    EXPECT_EQ(Stored("SELECT group_concat(trigger_event_id || ':' || trigger_count) FROM user_trigger_event"),
              "1:0,2:0,3:0,4:0,5:0,6:0,900:0,901:0");
    for (const auto& row : service->UserTriggerEventDict().Values())
        EXPECT_EQ(row->TriggerEvent(), service->GetTriggerEvent(row->TriggerEventId()));

    // Counts survive a restart and stay joined; rows of events gone from the content stay too.
    auto connection = Root()->Database()->Connection();
    connection->Execute("UPDATE user_trigger_event SET trigger_count = 2 WHERE trigger_event_id = 1");
    connection->Execute("INSERT INTO user_trigger_event (trigger_event_id, trigger_count) VALUES (77, 5)");
    RestartLoaded();
    EXPECT_EQ(service->UserTriggerEventDict().Find(1)->TriggerCount(), 2);
    EXPECT_EQ(service->UserTriggerEventDict().Find(1)->TriggerEvent(), service->GetTriggerEvent(1));
    EXPECT_EQ(service->UserTriggerEventDict().Find(77)->TriggerEvent(), nullptr);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM user_trigger_event"), "9");
}

TEST_F(UserServiceNpcsTest, OnlyTheCharityGirlNeedsAnEventThatCanStillReward) {
    struct Case {
        const char* name;
        int limit1, count1, limit2, count2;
        bool available;
    };
    const Case cases[] = {
        {"an event without a limit", 3, 3, 0, 9, true},
        {"a reward not reached yet", 3, 2, 1, 1, true},
        {"every reward reached", 3, 3, 1, 1, false},
        {"counts above their limits", 3, 4, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharityEvents(*service, c.limit1, c.count1, c.limit2, c.count2);
        EXPECT_EQ(service->HasAvailableEvent(4), c.available);
        for (int npcId : {1, 2, 3, 99}) EXPECT_TRUE(service->HasAvailableEvent(npcId));
    }
}

TEST_F(UserServiceNpcsTest, TheDrawAvoidsThePreviousGuestUnlessNoOtherCanCome) {
    struct Case {
        const char* name;
        int dinerLevel;
        std::vector<int> lockedAway;
        bool charityRetired;
        std::initializer_list<std::uint8_t> keys;
        std::vector<int> picks;
    };
    // Guests unlock at levels 1 (1 and 3), 2 (2) and 3 (4); each candidate draws one key.
    const Case cases[] = {
        {"equal keys keep the table order", 1, {}, false, {5, 5, 5}, {1, 3}},
        {"the smallest key wins", 3, {}, false, {90, 40, 10, 70, 0, 0, 0}, {3, 1}},
        {"a lone guest comes again", 1, {3}, false, {9, 9, 9}, {1, 1, 1}},
        {"the charity girl without an event never comes", 3, {}, true, {255, 255, 0, 255, 255}, {3, 1}},
        {"a locked guest never comes", 1, {}, false, {255, 0, 7}, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A service of its own: no earlier pick.
        service = std::make_shared<UserService>();
        service->UserData()->SetDinerLevel(c.dinerLevel);
        for (int npcId : c.lockedAway) service->GetNpc(npcId)->SetUnlockDinerLevel(99);
        CharityEvents(*service, 3, c.charityRetired ? 3 : 0, 1, c.charityRetired ? 1 : 0);
        const ZUV::Testing::ScriptedRandom keys(c.keys);
        EXPECT_EQ(Picks(static_cast<int>(c.picks.size())), c.picks);
        EXPECT_EQ(keys.Remaining(), 0u);
    }
}

TEST_F(UserServiceNpcsTest, NoGuestWhenNoneIsUnlocked) {
    for (const auto& npc : service->NpcDict().Values()) npc->SetUnlockDinerLevel(99);
    EXPECT_EQ(Picks(2), (std::vector<int>{0, 0}));
}

TEST_F(UserServiceNpcsTest, ReadingThePlayerEndsTheVisitOfACharityGirlWithNothingLeft) {
    struct Case {
        const char* name;
        int visitingNpc;
        bool charityRetired;
        int npcAfter;
        int countdownAfter;
    };
    const Case cases[] = {
        {"the charity girl with nothing left goes", 4, true, 0, 300},
        {"the charity girl with an event stays", 4, false, 4, 0},
        {"another guest stays", 2, true, 2, 0},
    };
    auto connection = Root()->Database()->Connection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connection->Execute("UPDATE user_data SET current_npc_id = " + std::to_string(c.visitingNpc) +
                            ", npc_appear_remain_time = 0");
        connection->Execute(std::string("UPDATE user_trigger_event SET trigger_count = ") +
                            (c.charityRetired ? "3" : "0") + " WHERE trigger_event_id IN (1, 2)");
        // A service that has not read the player yet, with the content limits of the case.
        UserService fresh;
        fresh.GetTriggerEvent(2)->SetRewardTriggerCount(1);
        const auto& data = *fresh.UserData();
        EXPECT_EQ(data.CurrentNpcId(), c.npcAfter);
        EXPECT_EQ(data.CurrentNpc(), fresh.GetNpc(c.npcAfter));
        EXPECT_EQ(data.NpcAppearRemainTime(), c.countdownAfter);
    }
}

}  // namespace
