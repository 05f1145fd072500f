#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/services/GameTime.h"
#include "data/DateTime.h"
#include "tests/rules/ClockFixture.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using Tavlek::Data::DateTime;
using Tavlek::Data::ParseDateTime;

// One countdown of every timer group that has rows and only runs down, each at `seconds`;
// recipes 2 and 3 wait for their hints. The countdowns that start again are the shop's.
std::string EveryCountdownAt(int seconds) {
    const std::string s = std::to_string(seconds);
    return "INSERT OR REPLACE INTO user_cook_spot (spot, tool_id, ingredient_1_id, ingredient_2_id, action_type, remain_time, "
           "with_magic_powder) VALUES (1, 101, 101, 301, 'Cook', " + s + ", 0);"
           "UPDATE user_buff SET remain_time = " + s + " WHERE buff_id = 1;"
           "UPDATE user_customization_spot SET remain_pet_wait_time = " + s +
           " WHERE customization_type = 'KitchenPet';"
           "UPDATE user_chef_challenge_recipe SET recipe_id = 2, completed = 1, show_hint_remain_time = " + s +
           " WHERE slot = 1;"
           "UPDATE user_event_challenge_recipe SET tool_type = 'Pan', recipe_id = 3, show_hint_remain_time = " + s +
           " WHERE seat = 1 AND slot = 1;"
           "UPDATE user_recipe SET show_hint = 0 WHERE recipe_id IN (2, 3);"
           "UPDATE user_data SET video_retry_recover_time = " + s + ", video_event_recover_time = " + s +
           ", event_pack_remain_time = " + s + ", weekend_pack_remain_time = " + s + ", passive_gem_remain_time = " +
           s + ", daily_bonus_cooldown_time = " + s + ", npc_appear_remain_time = 1000, current_npc_id = 0";
}

class UserServiceClockTest : public ZuvTest::ClockFixture {
protected:
    // The in-memory countdowns, by name.
    std::map<std::string, int> Countdowns() {
        const auto& data = *service->UserData();
        return {{"cook", service->UserCookSpotList().at(0)->RemainTime()},
                {"buff", service->GetUserBuff(1)->RemainTime()},
                {"pet", service->PetCustomizationSpot()->RemainPetWaitTime()},
                {"chef hint", service->UserChefChallengeRecipeList().at(0)->ShowHintRemainTime()},
                {"event hint", service->UserEventChallengeRecipeList().at(0)->ShowHintRemainTime()},
                {"video retry", data.VideoRetryRecoverTime()},
                {"video event", data.VideoEventRecoverTime()},
                {"event pack", data.EventPackRemainTime()},
                {"weekend pack", data.WeekendPackRemainTime()},
                {"passive gem", data.PassiveGemRemainTime()},
                {"daily bonus", data.DailyBonusCooldownTime()}};
    }
    static std::map<std::string, int> All(int seconds) {
        std::map<std::string, int> all;
        for (const char* name : {"cook", "buff", "pet", "chef hint", "event hint", "video retry", "video event",
                                 "event pack", "weekend pack", "passive gem", "daily bonus"})
            all[name] = seconds;
        return all;
    }
    // Guests come from the second diner level; guests 1 and 3 from `level`, 2 and 4 never.
    void KeepOnlyGuestsOneAndThree(int level) {
        service->UserData()->SetDinerLevel(2);
        for (const auto& npc : service->NpcDict().Values())
            npc->SetUnlockDinerLevel(npc->NpcId() == 2 || npc->NpcId() == 4 ? 99 : level);
    }
    bool HintShown(int recipeId) { return service->GetUserRecipe(recipeId)->ShowHint(); }
};

TEST_F(UserServiceClockTest, TicksCountAboutOneSecondPerSecondAndSaveOnTheirSteps) {
    StartWith(EveryCountdownAt(10));
    const std::map<std::string, std::string> stored = {
        {"cook", "SELECT remain_time || ':' || action_type FROM user_cook_spot"},
        {"buff", "SELECT remain_time FROM user_buff WHERE buff_id = 1"},
        {"pet", "SELECT remain_pet_wait_time FROM user_customization_spot WHERE customization_type = 'KitchenPet'"},
        {"chef hint", "SELECT show_hint_remain_time FROM user_chef_challenge_recipe"},
        {"event hint", "SELECT show_hint_remain_time FROM user_event_challenge_recipe"},
        {"video retry", "SELECT video_retry_recover_time FROM user_data"},
    };
    std::map<std::string, std::vector<std::string>> seen;
    int ticks = 0;
    int completedAt = 0;
    for (; ticks < 60; ++ticks) {
        Commit();
        for (const auto& [name, sql] : stored) {
            const std::string value = Stored(sql);
            if (seen[name].empty() || seen[name].back() != value) seen[name].push_back(value);
        }
        if (!completedAt && service->UserCookSpotList().at(0)->ActionType() == "Complete") completedAt = ticks;
        Tick();
    }

    // The tenth counted second comes about ten seconds after the first tick.
    EXPECT_NEAR(completedAt * 0.2, 10.2, 0.21);
    EXPECT_EQ(Countdowns(), All(0));
    const std::vector<std::string> onSteps{"10", "5", "0"};
    EXPECT_EQ(seen["cook"], (std::vector<std::string>{"10:Cook", "5:Cook", "0:Complete"}));
    EXPECT_EQ(seen["buff"], onSteps);
    EXPECT_EQ(seen["pet"], onSteps);
    // A slot that ends is not saved: the file keeps its last step.
    EXPECT_EQ(seen["chef hint"], (std::vector<std::string>{"10", "5"}));
    EXPECT_EQ(seen["event hint"], (std::vector<std::string>{"10", "5"}));
    EXPECT_EQ(seen["video retry"].size(), 11u);
    EXPECT_EQ(Stored("SELECT group_concat(show_hint) FROM user_recipe WHERE recipe_id IN (2, 3)"), "1,1");
    EXPECT_TRUE(service->UserData()->HasDailyBonus());
    EXPECT_EQ(service->UserCookSpotList().at(0)->RushGem(), service->GetRushGem(0));
}

TEST_F(UserServiceClockTest, ALateTickCountsOneSecondAndDropsTheRestOfTheGap) {
    StartWith(EveryCountdownAt(10));
    struct Step {
        float seconds;
        int remaining;
    };
    // A row that has not counted yet is more than 2 s behind at the first 3 s tick.
    const Step steps[] = {{3.0f, 9}, {0.2f, 9}, {0.7f, 9}, {0.2f, 8}, {3.0f, 7}, {0.9f, 7}, {0.5f, 6}};
    for (const Step& step : steps) {
        Tick(1, step.seconds);
        EXPECT_EQ(Countdowns(), All(step.remaining)) << "after a tick of " << step.seconds;
    }
}

TEST_F(UserServiceClockTest, ANewGuestArrivesWhenTheCountdownEndsOrTriesAgainInTenSeconds) {
    struct Case {
        const char* name;
        int lockedNpcLevel;  // the diner level guests 1 and 3 need
        std::uint8_t keys[2];
        int npcId;
        int countdown;
    };
    const Case cases[] = {
        {"equal keys keep the table order", 1, {7, 7}, 1, 0},
        {"never the previous guest while another can come", 1, {200, 0}, 3, 0},
        {"no guest can come", 99, {0, 0}, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& data = *service->UserData();
        KeepOnlyGuestsOneAndThree(c.lockedNpcLevel);
        data.SetCurrentNpc(nullptr);
        data.SetCurrentNpcId(0);
        data.SetNpcAppearRemainTime(1);
        ZUV::Testing::ScriptedRandom random({c.keys[0], c.keys[1]});
        Tick(1, 3.0f);
        EXPECT_EQ(data.CurrentNpcId(), c.npcId);
        EXPECT_EQ(data.CurrentNpc(), service->GetNpc(c.npcId));
        EXPECT_EQ(data.NpcAppearRemainTime(), c.countdown);
    }
}

TEST_F(UserServiceClockTest, TimeAwayEndsEveryCountdownItCovers) {
    StartWith(EveryCountdownAt(100));
    const DateTime signOut = ParseDateTime("2026-03-28 12:00:00");
    struct Case {
        const char* name;
        int before;
        std::int64_t away;
        int after;
    };
    const Case cases[] = {
        {"away longer than the countdown", 100, 101, 0},
        {"away one second short of it", 100, 99, 1},
        {"a whole day away", 100000, 86400, 13600},
        {"sign-out later than now", 100, -500, 100},
        {"ended before, away again", 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service->UserChefChallengeRecipeList().at(0)->SetShowHintRemainTime(c.before);
        service->UserEventChallengeRecipeList().at(0)->SetShowHintRemainTime(c.before);
        for (int recipeId : {2, 3}) service->GetUserRecipe(recipeId)->SetShowHint(false);
        auto& spot = *service->UserCookSpotList().at(0);
        spot.SetActionType("Cook");
        spot.SetRemainTime(c.before);
        service->GetUserBuff(1)->SetRemainTime(c.before);
        service->PetCustomizationSpot()->SetRemainPetWaitTime(c.before);
        using Data = ZUV::Business::UserData;
        Data& data = *service->UserData();
        for (auto set : {&Data::SetVideoRetryRecoverTime, &Data::SetVideoEventRecoverTime, &Data::SetEventPackRemainTime,
                         &Data::SetWeekendPackRemainTime, &Data::SetPassiveGemRemainTime,
                         &Data::SetDailyBonusCooldownTime})
            (data.*set)(c.before);
        data.SetHasDailyBonus(false);

        service->ResumeUpdateGameTime(signOut, Tavlek::Data::AddSeconds(signOut, c.away), false);

        EXPECT_EQ(Countdowns(), All(c.after));
        EXPECT_EQ(spot.ActionType(), c.after == 0 ? "Complete" : "Cook");
        // A buff that had ended is left alone; one that ends now is over.
        EXPECT_EQ(data.HasDailyBonus(), c.after == 0 && c.before > 0);
        EXPECT_EQ(HintShown(2), c.after == 0);
        EXPECT_EQ(HintShown(3), c.after == 0);
        Commit();
        EXPECT_EQ(Stored("SELECT remain_time || ':' || action_type FROM user_cook_spot"),
                  std::to_string(c.after) + ":" + spot.ActionType());
        EXPECT_EQ(Stored("SELECT show_hint_remain_time FROM user_chef_challenge_recipe"), std::to_string(c.after));
    }
}

TEST_F(UserServiceClockTest, TimeAwayBringsAGuestOnlyWhenNoneIsThere) {
    struct Case {
        const char* name;
        int countdown;
        int presentNpc;
        std::int64_t away;
        int npcId;
        int countdownAfter;
    };
    const Case cases[] = {
        {"countdown ends, a guest is drawn", 30, 0, 1000, 3, 0},
        {"countdown still running", 30, 0, 10, 0, 20},
        {"a guest already waits", 30, 1, 1000, 1, 0},
        {"a waiting guest with the clock turned back", 0, 1, -100, 1, 0},
    };
    const DateTime signOut = ParseDateTime("2026-06-01 08:00:00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& data = *service->UserData();
        KeepOnlyGuestsOneAndThree(1);
        data.SetCurrentNpcId(c.presentNpc);
        data.SetCurrentNpc(service->GetNpc(c.presentNpc));
        data.SetNpcAppearRemainTime(c.countdown);
        ZUV::Testing::ScriptedRandom random({9, 3});
        service->ResumeUpdateGameTime(signOut, Tavlek::Data::AddSeconds(signOut, c.away), true);
        EXPECT_EQ(data.CurrentNpcId(), c.npcId);
        EXPECT_EQ(data.CurrentNpc(), service->GetNpc(c.npcId));
        EXPECT_EQ(data.NpcAppearRemainTime(), c.countdownAfter);
    }
}

TEST_F(UserServiceClockTest, SignOutTimeIsTheServerTimePlusTheSecondsCountedSince) {
    const DateTime server = ParseDateTime("2026-10-25 01:30:00");
    const std::string before = Stored("SELECT sign_out_time FROM user_data");
    service->ResumeUpdateGameTime(server, server, true);
    Tick(5, 0.5f);
    log.Clear();
    service->UpdateSignOutTime(server);
    Commit();
    EXPECT_EQ(Stored("SELECT sign_out_time FROM user_data"),
              Tavlek::Data::FormatDateTime(Tavlek::Data::AddSeconds(server, 2)));
    EXPECT_EQ(std::stof(Stored("SELECT game_time FROM user_data")), Tavlek::GameTime::CurrentGameTime());
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "previousServerDateTime = 2026-10-25 01:30:00, added seconds = 2.5, "
                                              "sign out time = " + before));

    // A resume starts the session again.
    service->ResumeUpdateGameTime(server, server, true);
    service->UpdateSignOutTime(server);
    EXPECT_EQ(service->UserData()->SignOutTime(), server);
}

TEST_F(UserServiceClockTest, ASignOutTimePastTheLastStorableSecondIsStoredAsThatSecond) {
    const DateTime server = ParseDateTime("9999-12-31 23:59:58");
    service->ResumeUpdateGameTime(server, server, true);
    Tick(5, 0.5f);
    service->UpdateSignOutTime(server);
    Commit();
    EXPECT_EQ(Stored("SELECT sign_out_time FROM user_data"), "9999-12-31 23:59:59");
}

// As after an upgrade that has just added the column.
TEST_F(UserServiceClockTest, AZeroSignOutTimeGrantsNoTimeAway) {
    RestartWith(EveryCountdownAt(100) + "; UPDATE user_data SET sign_out_time = NULL");
    StopTheTick();
    EXPECT_EQ(service->UserCookSpotList().at(0)->ActionType(), "Cook");
    for (const auto& [name, seconds] : Countdowns()) EXPECT_GE(seconds, 99) << name;
    EXPECT_EQ(Tavlek::GameTime::ElapsedOfflineGameTime, 0.0f);
}

}  // namespace
