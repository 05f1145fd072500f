/*
 * Prepares a new player's data on the first launch and works out from which diner level guests
 * appear. The first launch is recognised by a flag stored with the user data, so the setup runs
 * once for that data.
 */
#include <algorithm>
#include <limits>

#include "core/services/ApplicationDetails.h"
#include "data/DateTime.h"
#include "data/models/UserDataDao.h"
#include "platform/Preferences.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

// The guests' countdown runs from the first level when no guest event is configured.
constexpr int kFallbackNpcAppearDinerLevel = 1;

}  // namespace

bool UserService::CheckFirstLaunch() {
    Business::UserData& data = *UserData();
    if (data.Inited()) return false;
    const Tavlek::Data::DateTime now = Tavlek::Data::NowLocal();
    data.SetLaunchTime(now);
    data.SetSignOutTime(now);
    data.SetLaunchVersion(Tavlek::ApplicationDetails::CurrentVersion());
    data.SetInited(true);
    SaveUserData();
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    // Volumes live in the preferences, apart from the user data, and need their own save.
    preferences.SetFloat("music_volume", 1.0f);
    preferences.SetFloat("sound_volume", 1.0f);
    preferences.Save();
    return true;
}

void UserService::InitUpdateConstraints() {
    // The maximum marks that no guest event was found. Start levels of 5, 3 and 8 give 3, and no
    // guest event gives the fallback.
    int lowest = std::numeric_limits<int>::max();
    for (const auto& event : TriggerEventDict().Values())
        if (event->TriggerEventType() == "Npc") lowest = std::min(lowest, static_cast<int>(event->StartDinerLevel()));
    _NpcAppearDinerLevel = lowest == std::numeric_limits<int>::max() ? kFallbackNpcAppearDinerLevel : lowest;
}

}  // namespace ZUV::Services
