/*
 * Sends tracking events and keeps the player's counters and one-time flags. Event names are built
 * from templates with placeholders, and the events meant to be sent once have a row each that
 * remembers whether they were sent. Counters are simply saved after each change, while the
 * first-open rows and the Facebook flags are also committed at once.
 */
#include <algorithm>
#include <mutex>

#include "core/services/ApplicationDetails.h"
#include "data/models/UserFirstOpenDao.h"
#include "data/models/UserStatsDao.h"
#include "platform/Log.h"
#include "rules/Saturating.h"
#include "rules/StatsType.h"
#include "platform/Format.h"
#include "rules/TrackEventService.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

// The event name of a vocabulary value with its placeholders filled; other texts unchanged.
std::string EventName(std::string_view statsType, const std::string& subString1, const std::string& subString2) {
    std::string name(statsType);
    // Only texts from the vocabulary are treated as templates, so a custom name containing braces
    // passes through untouched.
    if (std::ranges::find(StatsType::All, statsType) == StatsType::All.end()) return name;
    // Tested before the first replacement, so that a {1} brought in by the first text is not taken
    // for a placeholder of the template.
    const bool two = name.find("{1}") != std::string::npos;
    Engine::ReplaceAll(name, "{0}", subString1);
    if (two) Engine::ReplaceAll(name, "{1}", subString2);
    return name;
}

bool FirstOpenStatsEnabled() {
    const auto details = Tavlek::ApplicationDetails::FindCurrent();
    // Without application details the events count as enabled.
    return !details || details->EnableFirstOpenStats;
}

}  // namespace

void UserService::TrackStats(std::string_view statsType, const std::string& value, const std::string& subString1,
                             const std::string& subString2) {
    // Held until the event has been handed over, so calls from several threads go through one at a
    // time.
    std::lock_guard lock(_statsLock);
    const auto service = TrackEventService();
    if (!service) return;
    const std::string eventName = EventName(statsType, subString1, subString2);
    // An empty value means the event is sent by name alone.
    if (value.empty()) service->TrackEvent(eventName);
    else service->TrackEvent(eventName, value);
}

void UserService::InitUserFirstOpen() {
    const auto& rows = UserFirstOpenDict();
    for (const std::string_view key : StatsType::All) {
        // Only keys containing this lower-case text get a row, so TrackFirstOpenStats does nothing
        // for other names.
        if (key.find("firstopen") == std::string_view::npos || rows.Find(std::string(key))) continue;
        auto row = std::make_shared<Business::UserFirstOpen>();
        row->SetStatsType(std::string(key));
        row->SetOpened(false);
        Models::UserFirstOpenDao::Create(*row);
        _UserFirstOpenDict->Add(std::string(key), row);
    }
}

std::shared_ptr<Business::UserFirstOpen> UserService::GetUserFirstOpen(const std::string& statsType) {
    return UserFirstOpenDict().Find(statsType);
}

void UserService::TrackFirstOpenStats(const std::string& statsType) {
    if (!FirstOpenStatsEnabled()) return;
    const auto row = GetUserFirstOpen(statsType);
    if (!row || row->Opened()) return;
    // The mark is saved and committed before the event is sent. If the program stops in between,
    // the event is lost instead of being sent again on the next run.
    row->SetOpened(true);
    Models::UserFirstOpenDao::Save(*row);
    CommitUnitOfWork();
    TrackStats(statsType, std::to_string(UserData()->DinerLevel()), "", "");
}

void UserService::AddLevelDishCount() {
    UserStats()->SetLevelDishCount(SaturatingAdd(UserStats()->LevelDishCount(), 1));
    SaveUserStats();
}

void UserService::ResetLevelDishCount() {
    UserStats()->SetLevelDishCount(0);
    SaveUserStats();
}

void UserService::UpdateWinFoodQuizCount() {
    UserStats()->SetWinFoodQuizCount(SaturatingAdd(UserStats()->WinFoodQuizCount(), 1));
    SaveUserStats();
}

void UserService::UpdateUsedCheat() {
    // Once set, the flag is never cleared here, and the early return spares a save.
    if (UserStats()->UsedCheat()) return;
    UserStats()->SetUsedCheat(true);
    SaveUserStats();
}

void UserService::UpdateFacebookButtonShown() {
    if (UserStats()->FacebookButtonShown()) return;
    UserStats()->SetFacebookButtonShown(true);
    SaveUserStats();
    // Written out straight away in two steps, the unit of work and then the database, instead of
    // waiting for a later commit as the counters do.
    CommitUnitOfWork();
    CommitDatabase();
}

void UserService::UpdateFacebookShared() {
    if (UserStats()->FacebookShared()) return;
    UserStats()->SetFacebookShared(true);
    SaveUserStats();
    Engine::Log::Info("FacebookShared: True");
    CommitUnitOfWork();
    CommitDatabase();
}

void UserService::UpdateHighRatingButtonClicked() {
    UserStats()->SetHighRatingButtonClicked(true);
    SaveUserStats();
}

}  // namespace ZUV::Services
