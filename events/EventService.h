#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "events/IEventService.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/http/HttpResponse.h"

namespace Tavlek::EventService {

// The backend client of the server events: one request at a time, a cached event list that an
// unforced call reuses until the soonest end of a listed event (30 minutes at most), and the
// server clock extrapolated on real time from the last reply.
class EventService final : public Engine::Component, public IEventService {
public:
    static constexpr const char* Develop = "dev";
    static constexpr float WAIT_NEXT_UPDATE_TIME = 1800.0f;
    static constexpr double kConnectTimeout = 5;
    static constexpr double kTotalTimeout = 10;

    // Settings of the scene object; a created one keeps these defaults.
    std::string Version = "1_0_0";
    bool IsDev = true;

    // The one in the scene, created when there is none.
    static EventService& Instance();
    // The server-event function of the configured backend; empty without a backend.
    static std::string GetActiveEventStopApiLink();
    const std::string& GetActiveEventStopApi();

    void Init(const std::string& gameCode, InitCallback cb) override;
    std::int64_t GetNowServerTime() override;
    // A reply has set the server clock.
    bool HasServerTime() const { return _serverTime > 0; }
    void GetActiveEventInfo(ListCallback cb, bool forceUpdate) override;
    // Decodes one reply into the list and the server clock. A reply that is no JSON object, or
    // names an error, leaves the list as it is; decoding stops at a member that is missing or
    // of another type, keeping the events read before it.
    void DecodeServerMessage(const std::string& dataStr);

    const std::optional<ServerEventInfoList>& ActiveEventInfo() const { return _ActiveEventInfo; }
    bool IsCallBlocking() const { return _isCallBlocking; }
    float NextUpdateTime() const { return _nextUpdateTime; }
    const std::string& GameCode() const { return _gameCode; }

private:
    std::string RequestBody() const;
    void OnRequestEnded(const Engine::HttpResponse& response, const ListCallback& cb);

    static Engine::Ref<EventService> _instance;
    std::string _getActiveEventStopApi;
    std::string _gameCode;
    std::string platform;
    InitCallback _initCB;
    std::optional<ServerEventInfoList> _ActiveEventInfo;
    float _lastGetEventTime = 0;
    float _nextUpdateTime = 0;
    bool _isCallBlocking = false;
    std::int64_t _serverTime = 0;
    float _lastGetServerTime = 0;
};

}  // namespace Tavlek::EventService
