#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "events/ServerEventInfo.h"

namespace Tavlek::EventService {

// The backend client of the timed server events. A list that is absent means the backend has
// never answered.
class IEventService {
public:
    using InitCallback = std::function<void(bool)>;
    using ListCallback = std::function<void(const std::optional<ServerEventInfoList>&)>;

    virtual ~IEventService() = default;
    virtual void Init(const std::string& gameCode, InitCallback cb) = 0;
    virtual std::int64_t GetNowServerTime() = 0;
    virtual void GetActiveEventInfo(ListCallback cb, bool forceUpdate) = 0;
};

}  // namespace Tavlek::EventService
