/*
 * Holds the tracking status and converts it to a name for the log and from a code sent as text.
 * Init and RequestAppTracking both set Authorized, while DidReceiveAppTrackingStatus stores
 * whatever its code maps to.
 */
#include "online/AppTrackingService.h"

#include "core/services/SceneService.h"
#include "platform/Log.h"

namespace Tavlek::AppTrackingService {

std::string_view StatusName(AppTrackingStatus status) {
    switch (status) {
        case AppTrackingStatus::NotDetermined: return "NotDetermined";
        case AppTrackingStatus::Restricted: return "Restricted";
        case AppTrackingStatus::Denied: return "Denied";
        case AppTrackingStatus::Authorized: return "Authorized";
        // Leaves the switch to share the final return, which also covers a value outside the
        // enumeration.
        case AppTrackingStatus::Unavailable: break;
    }
    return "Unavailable";
}

void AppTrackingService::Init() {
    _status = GetDeviceAppTrackingStatus();
    Engine::Log::Info("AppTrackingStatus init status:" + std::string(StatusName(_status)));
}

void AppTrackingService::RequestAppTracking(const std::function<void(Status)>& cb) {
    if (!cb) return;
    // Stored before the callback, which runs inside this call, so a callback that reads
    // AppTrackingStatus() sees the value it was given.
    _status = Status::Authorized;
    cb(_status);
}

void AppTrackingService::DidReceiveAppTrackingStatus(const std::string& status) { _status = GetStatusByString(status); }

// The digits are the enumerators' own values, so both must change together. The whole text is
// compared: "2" gives Denied, but "02" and "-1" give Unavailable.
AppTrackingService::Status AppTrackingService::GetStatusByString(std::string_view status) {
    if (status == "0") return Status::NotDetermined;
    if (status == "1") return Status::Restricted;
    if (status == "2") return Status::Denied;
    if (status == "3") return Status::Authorized;
    return Status::Unavailable;
}

void AppTrackingService::OnDestroy() { Tavlek::UnregisterSceneService(this); }

}  // namespace Tavlek::AppTrackingService
