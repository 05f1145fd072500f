#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "events/ServerEventInfo.h"

namespace ZUV::Services {

class UserService;

// The game's view of the backend's events: the one event this build takes part in, and
// whether and for how long it can be played on the server's clock.
class ServerEventService {
public:
    using ListCallback = std::function<void(const std::optional<Tavlek::EventService::ServerEventInfoList>&)>;

    void Init();
    // Chooses the event of this version, else one meant for every version, from a list that
    // holds any; `callback` then gets the whole list.
    void GetActiveEventInfo(ListCallback callback, bool forceUpdate);
    std::int64_t GetCurrentServerTime();
    // Both ends count.
    bool CanPlayEvent();
    std::int64_t GetEventRemainTime();

    const std::optional<Tavlek::EventService::ServerEventInfo>& ActiveEventInfo() const { return _ActiveEventInfo; }
    std::shared_ptr<Services::UserService> UserService();

private:
    void ChooseActiveEventInfo(const Tavlek::EventService::ServerEventInfoList& list);

    std::optional<Tavlek::EventService::ServerEventInfo> _ActiveEventInfo;
    std::shared_ptr<Services::UserService> _UserService;
};

}  // namespace ZUV::Services
