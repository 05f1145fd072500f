/*
 * Runs the countdowns of a player's saved game, second by second while the game is open and in one
 * step after an absence. UpdateGameProgress adds the given time to the session and game clocks and
 * then walks the timer groups, where CountsSecond decides from the game clock whether a row loses
 * a second in this pass. ResumeUpdateGameTime takes the whole absence off the stored countdowns
 * and triggers what follows when one has run out. UpdateSignOutTime stores the time that marks the
 * end of the session. The cached player rows are the shared state, and the running cook spot and
 * buff passes hold a lock of their own.
 */
#include <cstdint>
#include <mutex>
#include <utility>

#include "core/services/GameTime.h"
#include "data/business/Vocabularies.h"
#include "data/models/UserBuffDao.h"
#include "data/models/UserChefChallengeRecipeDao.h"
#include "data/models/UserCookSpotDao.h"
#include "data/models/UserCustomizationSpotDao.h"
#include "data/models/UserDataDao.h"
#include "data/models/UserEventChallengeRecipeDao.h"
#include "data/models/UserEventSeatDao.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "rules/CountdownSteps.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

using Business::CookSpotActionType;
using CountdownSteps::CountsSecond;
using CountdownSteps::IsSaveStep;
using CountdownSteps::Remaining;
using CountdownSteps::RemainingOrZero;

// Wait before another draw when no visitor could be drawn; without it the countdown would stay at
// 0 and TakeSecond would never report an end again.
constexpr std::int32_t kNpcRetrySeconds = 10;

// Pointers to a row's getter and setter, so that one TakeSecond serves countdowns of different row
// types.
template <class Row>
using Countdown = std::int32_t (Row::*)() const;
template <class Row>
using SetCountdown = void (Row::*)(std::int32_t);

// One second off a running countdown; true when it has just ended.
template <class Row>
bool TakeSecond(Row& row, Countdown<Row> get, SetCountdown<Row> set) {
    // A countdown at 0 or below is left alone, so an end is reported once: 1 becomes 0 and gives
    // true, and the next call finds 0 and gives false.
    if ((row.*get)() <= 0) return false;
    (row.*set)((row.*get)() - 1);
    return (row.*get)() == 0;
}

// The player-row countdowns that only run down: nothing happens when they end.
const std::pair<Countdown<Business::UserData>, SetCountdown<Business::UserData>> kPlainCountdowns[] = {
    {&Business::UserData::VideoEventRecoverTime, &Business::UserData::SetVideoEventRecoverTime},
    {&Business::UserData::VideoRetryRecoverTime, &Business::UserData::SetVideoRetryRecoverTime},
    {&Business::UserData::EventPackRemainTime, &Business::UserData::SetEventPackRemainTime},
    {&Business::UserData::WeekendPackRemainTime, &Business::UserData::SetWeekendPackRemainTime},
    {&Business::UserData::PassiveGemRemainTime, &Business::UserData::SetPassiveGemRemainTime},
};

}  // namespace

// The lock is only tried, so a call that arrives while another pass runs returns without waiting
// and without adding its time. Both clocks advance before the timers, because the timers compare
// their rows with _currentGameTime.
void UserService::UpdateGameProgress(float time) {
    std::unique_lock lock(gameProgressLock, std::try_to_lock);
    if (!lock.owns_lock()) return;
    _currentSessionDuration += time;
    _currentGameTime += time;
    UpdatePlayerTimers();
    UpdateCookSpotTimers();
    UpdateShopGachaTimers();
    UpdateBuffTimers();
    UpdatePetTimer();
    UpdateHintTimers<Business::UserChefChallengeRecipe, Models::UserChefChallengeRecipeDao>(
        UserChefChallengeRecipeList());
    UpdateHintTimers<Business::UserEventChallengeRecipe, Models::UserEventChallengeRecipeDao>(
        UserEventChallengeRecipeList());
    UpdateEventSeatTimers();
    UpdateStarterPackTimer();
}

// Stores the drawn visitor both as object and as id, with id 0 standing for nobody. A failed draw
// restarts the countdown at 10 seconds, which makes the clock try again.
void UserService::DrawVisitingNpc(Business::UserData& data) {
    const auto npc = GetRandomNpc();
    data.SetCurrentNpc(npc);
    data.SetCurrentNpcId(npc ? npc->NpcId() : 0);
    if (!npc) data.SetNpcAppearRemainTime(kNpcRetrySeconds);
}

void UserService::UpdatePlayerTimers() {
    using Data = Business::UserData;
    Data& data = *UserData();
    // One gate for the whole player row: its countdowns move together in a pass or not at all.
    if (!CountsSecond(data, _currentGameTime)) return;
    // The order of the conditions matters: TakeSecond changes the row, so it must come last. The
    // countdown therefore stands still below the required diner level and while a visitor is
    // present.
    if (data.DinerLevel() >= _NpcAppearDinerLevel && !data.CurrentNpc() &&
        TakeSecond(data, &Data::NpcAppearRemainTime, &Data::SetNpcAppearRemainTime))
        DrawVisitingNpc(data);
    if (TakeSecond(data, &Data::ShopBuyRefreshRemainTime, &Data::SetShopBuyRefreshRemainTime)) RefreshShop();
    for (const auto& [get, set] : kPlainCountdowns) TakeSecond(data, get, set);
    if (TakeSecond(data, &Data::DailyBonusCooldownTime, &Data::SetDailyBonusCooldownTime)) data.SetHasDailyBonus(true);
    if (data.ServerEventId() > 0) UpdateEventRemainTime(data);
    // Unlike the other rows, this one is saved on each counted second and not only at save steps,
    // which also stores changes that other methods left in memory.
    SaveUserData();
}

void UserService::UpdateCookSpotTimers() {
    // The same lock is held while a spot is started, rushed or collected, so a second can't be
    // taken off a spot halfway through one of those changes.
    std::lock_guard lock(_cookLock);
    for (const auto& spot : UserCookSpotList()) {
        // Tested before CountsSecond, so idle, complete and run-out spots are passed over without
        // asking the clock.
        if (spot->ActionType() != CookSpotActionType::Cook || spot->RemainTime() <= 0) continue;
        if (!CountsSecond(*spot, _currentGameTime)) continue;
        // The rush price is worked out for the time left after this second: a spot at 61 gets the
        // price for 60 and then the time 60, so price and time agree.
        spot->SetRushGem(GetRushGem(spot->RemainTime() - 1));
        spot->SetRemainTime(spot->RemainTime() - 1);
        if (spot->RemainTime() == 0) spot->SetActionType(CookSpotActionType::Complete);
        if (IsSaveStep(spot->RemainTime())) Models::UserCookSpotDao::Save(*spot);
    }
}

void UserService::UpdateBuffTimers() {
    std::lock_guard lock(_buffLock);
    for (const auto& buff : UserBuffList()) {
        // A buff that has run out stays in the list with time 0, so code that looks for an active
        // buff must check the time too, as GetUserToolGachaTime does.
        if (buff->RemainTime() <= 0 || !CountsSecond(*buff, _currentGameTime)) continue;
        buff->SetRemainTime(buff->RemainTime() - 1);
        if (IsSaveStep(buff->RemainTime())) Models::UserBuffDao::Save(*buff);
    }
}

void UserService::UpdatePetTimer() {
    const auto& spot = PetCustomizationSpot();
    if (!spot || spot->RemainPetWaitTime() <= 0 || !CountsSecond(*spot, _currentGameTime)) return;
    spot->SetRemainPetWaitTime(spot->RemainPetWaitTime() - 1);
    if (IsSaveStep(spot->RemainPetWaitTime())) Models::UserCustomizationSpotDao::Save(*spot);
}

void UserService::ShowSlotHint(int recipeId) {
    if (const auto userRecipe = GetUserRecipe(recipeId)) ShowHintUserRecipe(*userRecipe);
}

// A slot that ends keeps its stored value until it is saved again.
template <class Slot, class Dao>
void UserService::UpdateHintTimers(const ContentList<Slot>& slots) {
    for (const auto& slot : slots) {
        if (slot->ShowHintRemainTime() <= 0 || !CountsSecond(*slot, _currentGameTime)) continue;
        slot->SetShowHintRemainTime(slot->ShowHintRemainTime() - 1);
        // The hint appears at the step from 1 to 0; later passes skip the slot because its time is
        // no longer above 0.
        if (slot->ShowHintRemainTime() == 0) ShowSlotHint(slot->RecipeId());
        else if (IsSaveStep(slot->ShowHintRemainTime())) Dao::Save(*slot);
    }
}

// A resting seat takes its next guest when its rest ends.
void UserService::UpdateEventSeatTimers() {
    using Seat = Business::UserEventSeat;
    for (const auto& seat : UserEventSeatList()) {
        if (seat->ActionType() != Business::EventSeatActionType::Cooldown) continue;
        if (seat->RemainTime() <= 0 || !CountsSecond(*seat, _currentGameTime)) continue;
        // The end is remembered here but acted on after the save, so the save writes the run-out
        // rest and not whatever CheckUpdateEventSeat makes of the seat.
        const bool ended = TakeSecond(*seat, &Seat::RemainTime, &Seat::SetRemainTime);
        if (IsSaveStep(seat->RemainTime())) Models::UserEventSeatDao::Save(*seat);
        if (ended) CheckUpdateEventSeat(*seat);
    }
}

// Derives the sign-out time from a server time plus the length of the session, not from the device
// clock. The cast drops the fraction: a session of 90.7 seconds adds 90.
void UserService::UpdateSignOutTime(Tavlek::Data::DateTime previousServerDateTime) {
    Business::UserData& data = *UserData();
    Engine::Log::Info("previousServerDateTime = " + Tavlek::Data::FormatDateTime(previousServerDateTime) +
                      ", added seconds = " + Engine::ToString(_currentSessionDuration) +
                      ", sign out time = " + Tavlek::Data::FormatDateTime(data.SignOutTime()));
    data.SetSignOutTime(
        Tavlek::Data::AddSeconds(previousServerDateTime, static_cast<std::int64_t>(_currentSessionDuration)));
    data.SetGameTime(Tavlek::GameTime::CurrentGameTime());
    SaveUserData();
}

void UserService::ResumeUpdateGameTime(Tavlek::Data::DateTime signOut, Tavlek::Data::DateTime now, bool fromPause) {
    // The session starts again from zero, so a later sign-out time counts only what is played from
    // here on.
    _currentSessionDuration = 0;
    const float elapsed = static_cast<float>(Tavlek::Data::SecondsAway(signOut, now));
    ResumePlayerTimers(elapsed);
    ResumeKitchenTimers(elapsed);
    ResumeShopGachaTimers(elapsed);
    ResumeHintTimers<Business::UserChefChallengeRecipe, Models::UserChefChallengeRecipeDao>(
        UserChefChallengeRecipeList(), elapsed);
    ResumeHintTimers<Business::UserEventChallengeRecipe, Models::UserEventChallengeRecipeDao>(
        UserEventChallengeRecipeList(), elapsed);
    ResumeEventSeatTimers(elapsed);
    ResumeStarterPackTimer(elapsed, fromPause);
}

// Looks at seats in any state, not only resting ones as the running clock does, and passes those
// at 0 on to CheckUpdateEventSeat. The save comes first, as in the running clock.
void UserService::ResumeEventSeatTimers(float elapsed) {
    for (const auto& seat : UserEventSeatList()) {
        seat->SetRemainTime(RemainingOrZero(seat->RemainTime(), elapsed));
        Models::UserEventSeatDao::Save(*seat);
        if (seat->RemainTime() == 0) CheckUpdateEventSeat(*seat);
    }
}

void UserService::ResumePlayerTimers(float elapsed) {
    using Data = Business::UserData;
    Data& data = *UserData();
    if (data.DinerLevel() >= _NpcAppearDinerLevel) {
        const std::int64_t left = Remaining(data.NpcAppearRemainTime(), elapsed);
        if (left >= 1) {
            data.SetNpcAppearRemainTime(static_cast<std::int32_t>(left));
        } else {
            // A visitor who was already there before the absence is kept; a draw happens only when
            // the stored id is 0.
            if (data.CurrentNpcId() == 0) DrawVisitingNpc(data);
            // Sets the countdown whether or not a draw took place: 0 with a visitor present,
            // otherwise 10. That also covers a stored id without a loaded visitor, which the
            // running clock then replaces after the wait.
            data.SetNpcAppearRemainTime(data.CurrentNpc() ? 0 : kNpcRetrySeconds);
        }
    }
    ResumeShopRefresh(elapsed);
    // Countdowns at 0 or below are not touched, so only running ones are shortened.
    for (const auto& [get, set] : kPlainCountdowns)
        if ((data.*get)() > 0) (data.*set)(RemainingOrZero((data.*get)(), elapsed));
    // The outer test limits the bonus to a cooldown that was still running at the start of the
    // absence; one that had ended earlier does not grant it again.
    if (data.DailyBonusCooldownTime() > 0) {
        data.SetDailyBonusCooldownTime(RemainingOrZero(data.DailyBonusCooldownTime(), elapsed));
        if (data.DailyBonusCooldownTime() == 0) data.SetHasDailyBonus(true);
    }
    SaveUserData();
}

void UserService::ResumeKitchenTimers(float elapsed) {
    for (const auto& spot : UserCookSpotList()) {
        // Spots in the Cook state are handled even if their time is already 0, so one that the
        // running clock would skip becomes Complete here.
        if (spot->ActionType() != CookSpotActionType::Cook) continue;
        spot->SetRemainTime(RemainingOrZero(spot->RemainTime(), elapsed));
        if (spot->RemainTime() == 0) spot->SetActionType(CookSpotActionType::Complete);
        Models::UserCookSpotDao::Save(*spot);
    }
    for (const auto& buff : UserBuffList()) {
        if (buff->RemainTime() <= 0) continue;
        buff->SetRemainTime(RemainingOrZero(buff->RemainTime(), elapsed));
        Models::UserBuffDao::Save(*buff);
    }
    if (const auto& pet = PetCustomizationSpot()) {
        pet->SetRemainPetWaitTime(RemainingOrZero(pet->RemainPetWaitTime(), elapsed));
        Models::UserCustomizationSpotDao::Save(*pet);
    }
}

// Takes the absence off the slots of either challenge kind and saves each one, the finished ones
// included. A slot at 0 has its hint shown without a check of whether it ended during this
// absence.
template <class Slot, class Dao>
void UserService::ResumeHintTimers(const ContentList<Slot>& slots, float elapsed) {
    for (const auto& slot : slots) {
        slot->SetShowHintRemainTime(RemainingOrZero(slot->ShowHintRemainTime(), elapsed));
        Dao::Save(*slot);
        if (slot->ShowHintRemainTime() == 0) ShowSlotHint(slot->RecipeId());
    }
}

}  // namespace ZUV::Services
