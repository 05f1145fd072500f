/*
 * Chooses one event from the backend's list and answers questions about its time window.
 * GetActiveEventInfo has to deliver a usable list first; until then CanPlayEvent returns false and
 * GetEventRemainTime 0.
 */
#include "events/ServerEventService.h"

#include <algorithm>
#include <utility>

#include "core/services/ApplicationDetails.h"
#include "core/services/SC.h"
#include "events/EventService.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using Tavlek::EventService::EventService;
using Tavlek::EventService::ServerEventInfo;
using Tavlek::EventService::ServerEventInfoList;

void ServerEventService::Init() { EventService::Instance().Init("zuv", nullptr); }

void ServerEventService::GetActiveEventInfo(ListCallback callback, bool forceUpdate) {
    EventService::Instance().GetActiveEventInfo(
        [this, callback = std::move(callback)](const std::optional<ServerEventInfoList>& list) {
            // The choice is made before the callback runs, so the callback can already query the
            // new event. An absent list leaves the earlier choice in place.
            if (list) ChooseActiveEventInfo(*list);
            callback(list);
        },
        forceUpdate);
}

// An entry for exactly this version beats one for all versions, wherever they stand in the list.
// Among equals the first wins.
void ServerEventService::ChooseActiveEventInfo(const ServerEventInfoList& list) {
    const std::string version = Tavlek::ApplicationDetails::CurrentVersion();
    const auto withVersion = [&list](const std::string& wanted) {
        return std::ranges::find(list, wanted, &ServerEventInfo::AvailVersion);
    };
    auto chosen = withVersion(version);
    if (chosen == list.end()) chosen = withVersion("");
    if (chosen != list.end()) _ActiveEventInfo = *chosen;
}

std::int64_t ServerEventService::GetCurrentServerTime() { return EventService::Instance().GetNowServerTime(); }

bool ServerEventService::CanPlayEvent() {
    if (!_ActiveEventInfo) return false;
    const std::int64_t now = GetCurrentServerTime();
    // Both ends count: with a window of 100 to 200, times 100 and 200 pass and 201 fails.
    return _ActiveEventInfo->StartBuyTime <= now && now <= _ActiveEventInfo->EndTime;
}

std::int64_t ServerEventService::GetEventRemainTime() {
    if (!_ActiveEventInfo) return 0;
    const std::int64_t now = GetCurrentServerTime();
    // Looks only at the end, so time is also reported before the window opens. With an end of 200,
    // time 150 gives 50 and time 250 gives 0.
    return now <= _ActiveEventInfo->EndTime ? _ActiveEventInfo->EndTime - now : 0;
}

std::shared_ptr<Services::UserService> ServerEventService::UserService() {
    return Tavlek::SC::TryResolveKept(_UserService);
}

}  // namespace ZUV::Services
