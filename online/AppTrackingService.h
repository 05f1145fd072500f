#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace Tavlek::AppTrackingService {

enum class AppTrackingStatus { Unavailable = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

std::string_view StatusName(AppTrackingStatus status);

// The bridge to the platform's tracking-consent prompt. This platform has none: the player counts
// as having allowed tracking from the start, and nothing is ever asked.
class AppTrackingService : public Engine::Component {
public:
    using Status = Tavlek::AppTrackingService::AppTrackingStatus;
    static constexpr const char* kObjectName = "AppTrackingService";

    void Init();
    Status AppTrackingStatus() const { return _status; }
    bool CanAskForAppTracking() const { return false; }
    bool IsSuitableVersion() const { return false; }
    Status GetDeviceAppTrackingStatus() const { return Status::Authorized; }
    // Answers at once; without a callback nothing is asked.
    void RequestAppTracking(const std::function<void(Status)>& cb);
    // The platform's answer to a request.
    void DidReceiveAppTrackingStatus(const std::string& status);
    static Status GetStatusByString(std::string_view status);

    void OnDestroy() override;

private:
    Status _status = Status::NotDetermined;
};

}  // namespace Tavlek::AppTrackingService
