// The game clock over every player table seeded so far: one tick of the update loop (0.2 s,
// and 1.5 s, where every running countdown counts a second and saves), and the catch-up after
// 30 days away. Each must stay under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/services/SC.h"
#include "app/Scenes.h"
#include "core/UpdateManager.h"
#include "data/DateTime.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/resources/Resources.h"
#include "rules/UserService.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// These counts set how many challenge rows RowsWithCountdowns writes: 9 for the chef challenge and
// 4 * 3 = 12 for the events.
constexpr int kChefChallengeSlots = 9;
constexpr int kEventSeats = 4;
constexpr int kEventSlotsPerSeat = 3;

// A started game with running countdowns on every row that has one, its own tick stopped.
class StartedGame {
public:
    // Starts the game twice. The folders are set first because start-up depends on them; the first
    // run seeds the database, Quit ends that run, and the second start loads the rows rewritten in
    // between. The service is resolved last, so it belongs to the second run.
    StartedGame() {
        Engine::Log::SetEchoToStderr(false);
        Engine::DataPaths::SetDataFolder(data.Path());
        Engine::DataPaths::SetAssetsFolder(ZUV_ASSETS_DIR);
        Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
        Start();
        Engine::Application::Quit();
        ZUV::Testing::WriteDatabase(data.Path() / "user.gamedata", RowsWithCountdowns());
        Start();
        service = Tavlek::SC::Resolve<ZUV::Services::UserService>();
    }
    // The body runs before the members are destroyed, so the game shuts down while its temporary
    // data folder still exists.
    ~StartedGame() {
        Engine::Application::Quit();
        Engine::Application::Shutdown();
        Engine::Preferences::ResetShared();
    }

    // Every countdown at `seconds`, no guest present.
    void Wind(int seconds) {
        auto& data = *service->UserData();
        // A braced list needs one common element type, so each setter here must have the same
        // signature.
        for (auto set : {&ZUV::Business::UserData::SetNpcAppearRemainTime,
                         &ZUV::Business::UserData::SetShopBuyRefreshRemainTime,
                         &ZUV::Business::UserData::SetVideoEventRecoverTime,
                         &ZUV::Business::UserData::SetVideoRetryRecoverTime,
                         &ZUV::Business::UserData::SetEventPackRemainTime,
                         &ZUV::Business::UserData::SetWeekendPackRemainTime,
                         &ZUV::Business::UserData::SetPassiveGemRemainTime,
                         &ZUV::Business::UserData::SetDailyBonusCooldownTime})
            (data.*set)(seconds);
        data.SetCurrentNpcId(0);
        data.SetCurrentNpc(nullptr);
        for (const auto& spot : service->UserCookSpotList()) {
            // Set again on every call, because a catch-up in an earlier round may have finished
            // the dish.
            spot->SetActionType("Cook");
            spot->SetRemainTime(seconds);
        }
        for (const auto& buff : service->UserBuffList()) buff->SetRemainTime(seconds);
        service->PetCustomizationSpot()->SetRemainPetWaitTime(seconds);
        for (const auto& slot : service->UserChefChallengeRecipeList()) slot->SetShowHintRemainTime(seconds);
        for (const auto& slot : service->UserEventChallengeRecipeList()) slot->SetShowHintRemainTime(seconds);
    }

    std::shared_ptr<ZUV::Services::UserService> service;

private:

    void Start() {
        // Drops the shared preferences before the application starts, so the second start does not
        // reuse the object of the first.
        Engine::Preferences::ResetShared();
        Engine::Application::InitVirtual();
        ZUV::RegisterScenes();
        Engine::SceneManager::LoadNow("MainScene");
        std::shared_ptr<ZUV::Managers::UpdateManager> updates;
        // Steps the virtual clock until the update manager exists and is initialised, for at most
        // 1000 * 0.02 = 20 seconds of game time.
        for (int i = 0; i < 1000 && !(Tavlek::SC::TryResolve(updates) && updates && updates->Inited()); ++i)
            Engine::Application::Step(0.02);
        if (!updates || !updates->Inited()) throw std::runtime_error("start-up never got its server time");
        // With the manager's own timer gone, the clock moves only when a benchmark calls the
        // service.
        updates->KillTimer();
    }

    // Every seeded cook spot cooking; the challenge slots written whole, whether or not
    // seeding made them.
    static std::string RowsWithCountdowns() {
        // The remain_time of 1 is a placeholder that makes each row a running one; Wind sets the
        // real value. The challenge tables are emptied first so the inserts below cannot meet
        // seeded rows.
        std::string sql = "UPDATE user_cook_spot SET tool_id = 101, ingredient_1_id = 101, ingredient_2_id = 301, "
                          "action_type = 'Cook', remain_time = 1, with_magic_powder = 0;"
                          "DELETE FROM user_chef_challenge_recipe; DELETE FROM user_event_challenge_recipe;";
        for (int slot = 1; slot <= kChefChallengeSlots; ++slot)
            sql += "INSERT INTO user_chef_challenge_recipe (slot, recipe_id, shiny, completed, show_hint_remain_time) "
                   "VALUES (" + std::to_string(slot) + ", " + std::to_string(slot) + ", 0, 0, 1);";
        // Recipe ids follow the slot, so each of the 4 seats gets recipes 1 to 3.
        for (int seat = 1; seat <= kEventSeats; ++seat)
            for (int slot = 1; slot <= kEventSlotsPerSeat; ++slot)
                sql += "INSERT INTO user_event_challenge_recipe (seat, slot, event_quest_id, tool_type, tag_id, "
                       "recipe_id, shiny, completed, show_hint_remain_time) VALUES (" + std::to_string(seat) + ", " +
                       std::to_string(slot) + ", 0, 'Pan', 0, " + std::to_string(slot) + ", 0, 0, 1);";
        return sql;
    }

    ZUV::Testing::TempDir data;
};

void BM_GameClockTick(benchmark::State& state) {
    StartedGame game;
    // Far from their ends, so that none runs out while measured.
    game.Wind(1 << 30);
    // The argument is in milliseconds, as benchmark arguments are integers: 200 gives 0.2 s and
    // 1500 gives 1.5 s.
    const float seconds = static_cast<float>(state.range(0)) / 1000.0f;
    for (auto _ : state) game.service->UpdateGameProgress(seconds);
}
BENCHMARK(BM_GameClockTick)->Arg(200)->Arg(1500)->Unit(benchmark::kMicrosecond);

void BM_OfflineCatchUpOf30Days(benchmark::State& state) {
    StartedGame game;
    const auto signOut = Tavlek::Data::ParseDateTime("2026-03-01 09:00:00");
    // 30 days are 2,592,000 seconds, far beyond the 3600 that Wind sets below.
    const auto now = Tavlek::Data::AddSeconds(signOut, 30LL * 24 * 3600);
    for (auto _ : state) {
        // The catch-up uses the countdowns up, so they are wound again each round, with the timer
        // paused to keep that work out of the result.
        state.PauseTiming();
        // Every countdown ends while away: guests, hints and finished dishes included.
        game.Wind(3600);
        state.ResumeTiming();
        game.service->ResumeUpdateGameTime(signOut, now, false);
    }
}
BENCHMARK(BM_OfflineCatchUpOf30Days)->Unit(benchmark::kMicrosecond);

}  // namespace
