#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Tavlek::EventService {

// One event of the backend's list, as the reply gave it. Times are Unix seconds of the server.
class ServerEventInfo {
public:
    std::int32_t EventId = 0;
    std::int64_t StartTime = 0;
    std::int64_t StartBuyTime = 0;
    std::int64_t EndTime = 0;
    bool Iap = false;
    // Empty: meant for every version.
    std::string AvailVersion;

    bool operator==(const ServerEventInfo&) const = default;
};

using ServerEventInfoList = std::vector<ServerEventInfo>;

}  // namespace Tavlek::EventService
