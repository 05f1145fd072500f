/*
 * Asks the backend for the active events and keeps the answer. GetActiveEventInfo either answers
 * from the stored list or posts a request; the reply goes through OnRequestEnded to
 * DecodeServerMessage, which fills the list, sets the server clock and may shorten the time until
 * the next request. The callback then gets the list as it stands, also after a failure. Init has
 * to come first, because the request body carries the game code and platform it stores.
 */
#include "events/EventService.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/http/HttpClient.h"
#include "platform/http/JsonReply.h"

namespace Tavlek::EventService {

namespace {

using json = nlohmann::json;

std::optional<std::int64_t> Integer(const json& value) { return Engine::JsonReply::Integer(value); }
const json* Member(const json& object, const char* name) { return Engine::JsonReply::Member(object, name); }
std::optional<std::string> Text(const json& value) { return Engine::JsonReply::Text(value); }

// 9999-12-31 23:59:59 UTC: later instants, like negative ones, are no server time.
constexpr std::int64_t kLatestUnixTime = 253402300799;

std::optional<std::int64_t> UnixTime(const json& value) {
    const auto seconds = Integer(value);
    if (!seconds || *seconds < 0 || *seconds > kLatestUnixTime) return std::nullopt;
    return seconds;
}

// The member's value when it is present and `read` accepts it; otherwise `fault` names it.
template <class Read>
auto Required(const json& object, const char* name, Read read, std::string& fault) -> decltype(read(object)) {
    const json* member = Member(object, name);
    auto value = member ? read(*member) : decltype(read(object)){};
    if (!value) fault = name;
    return value;
}

// An absent optional member gives the default; a present one of another type is a fault.
template <class Read, class Value>
bool Optional(const json& object, const char* name, Read read, Value& into, std::string& fault) {
    const json* member = Member(object, name);
    if (!member) return true;
    const auto value = read(*member);
    if (!value) {
        fault = name;
        return false;
    }
    into = static_cast<Value>(*value);
    return true;
}

// Checked as 64 bits against the 32-bit range, so the cast in ReadEvent cannot change the id.
std::optional<std::int64_t> EventIdValue(const json& value) {
    const auto id = Integer(value);
    if (!id || *id < std::numeric_limits<std::int32_t>::min() || *id > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return id;
}

// Nothing, with the faulty member's name in `fault`, when the element cannot be read.
std::optional<ServerEventInfo> ReadEvent(const json& element, std::string& fault) {
    if (!element.is_object()) return std::nullopt;
    ServerEventInfo info;
    // Each read happens only when the one before it worked, so fault names the first bad member
    // and end alone tells whether all three are there.
    const auto id = Required(element, "event_id", EventIdValue, fault);
    const auto startBuy = id ? Required(element, "start_buy_time", UnixTime, fault) : std::nullopt;
    const auto end = startBuy ? Required(element, "end_time", UnixTime, fault) : std::nullopt;
    if (!end) return std::nullopt;
    info.EventId = static_cast<std::int32_t>(*id);
    info.StartBuyTime = *startBuy;
    info.EndTime = *end;
    std::int64_t iap = 0;
    if (!Optional(element, "iap", Integer, iap, fault) ||
        !Optional(element, "start_time", UnixTime, info.StartTime, fault) ||
        !Optional(element, "version", Text, info.AvailVersion, fault))
        return std::nullopt;
    // A positive number means true; an absent iap stays 0 and gives false.
    info.Iap = iap > 0;
    return info;
}

void LogBadMember(const std::string& name) { Engine::Log::Error("Event service reply has a bad member: " + name); }

}  // namespace

Engine::Ref<EventService> EventService::_instance;

EventService& EventService::Instance() {
    if (!_instance) {
        auto* found = Engine::GameObject::FindFirstActive<EventService>();
        _instance = found ? found : Engine::GameObject::Create("EventService")->AddComponent<EventService>();
    }
    return *_instance;
}

std::string EventService::GetActiveEventStopApiLink() { return Engine::HttpClient::BackendUrl("/event"); }

const std::string& EventService::GetActiveEventStopApi() {
    if (_getActiveEventStopApi.empty()) {
        const std::string link = GetActiveEventStopApiLink();
        // An empty link is not kept, so a later call tries again. Once built, the address no
        // longer follows changes of IsDev or Version.
        if (!link.empty()) _getActiveEventStopApi = link + "/" + (IsDev ? Develop : Version) + "/";
    }
    return _getActiveEventStopApi;
}

void EventService::Init(const std::string& gameCode, InitCallback cb) {
    _gameCode = IsDev ? gameCode + "_dev" : gameCode;
    platform = "android";
    _initCB = std::move(cb);
    if (_initCB) _initCB(true);
}

std::int64_t EventService::GetNowServerTime() {
    // The cast drops the fraction: a server time of 1000 received at second 50 gives 1012 at
    // second 62.9. Before the first reply this is just the seconds since startup.
    return _serverTime + static_cast<std::int64_t>(Engine::Time::realtimeSinceStartup - _lastGetServerTime);
}

std::string EventService::RequestBody() const {
    // The inner object travels as a string member of the outer one, so it is encoded twice and the
    // receiver has to parse it twice. ordered_json keeps game_code ahead of platform.
    const nlohmann::ordered_json inner = {{"game_code", _gameCode}, {"platform", platform}};
    return json{{"data", inner.dump()}}.dump();
}

void EventService::GetActiveEventInfo(ListCallback cb, bool forceUpdate) {
    const float now = static_cast<float>(Engine::Time::time);
    const bool fresh =
        !forceUpdate && _ActiveEventInfo && _lastGetEventTime > 0 && now - _lastGetEventTime < _nextUpdateTime;
    // While a request is out, even a forced call gets the present list at once, which is nullopt
    // before the first reply; its callback is not kept for the coming one.
    if (fresh || _isCallBlocking) {
        if (cb) cb(_ActiveEventInfo);
        return;
    }
    _isCallBlocking = true;
    // The wait counts from sending, not from the reply, and starts at the full 1800 seconds.
    _lastGetEventTime = now;
    _nextUpdateTime = WAIT_NEXT_UPDATE_TIME;
    const std::string body = RequestBody();
    Engine::Log::Info(body);
    Engine::HttpRequest request = Engine::HttpRequest::Post(GetActiveEventStopApi(), body, "");
    request.connectTimeout = kConnectTimeout;
    request.totalTimeout = kTotalTimeout;
    Engine::HttpClient::Send(std::move(request), [self = Engine::Ref<EventService>(this),
                                                  cb = std::move(cb)](const Engine::HttpResponse& response) {
        // If self is empty by then, the reply is dropped and cb is not called.
        if (self) self->OnRequestEnded(response, cb);
    });
}

void EventService::OnRequestEnded(const Engine::HttpResponse& response, const ListCallback& cb) {
    switch (response.outcome) {
    case Engine::HttpOutcome::Finished:
        Engine::Log::Info("Request Finished Successfully!\n" + response.body);
        // A finished request replaces the old list even when its body turns out unreadable; the
        // other outcomes keep the old list.
        _ActiveEventInfo = ServerEventInfoList{};
        DecodeServerMessage(response.body);
        break;
    case Engine::HttpOutcome::Error:
        // The client reports no stack trace.
        Engine::Log::Info("Request Finished with Error! " +
                          (response.error.empty() ? std::string("No Exception") : response.error + "\n"));
        break;
    default:
        break;
    }
    // Cleared before the callback, so that cb can start the next request itself.
    _isCallBlocking = false;
    if (cb) cb(_ActiveEventInfo);
}

void EventService::DecodeServerMessage(const std::string& dataStr) {
    // With exceptions off, broken text gives a discarded value, which is no object and so ends in
    // the branch below.
    const json reply = json::parse(dataStr, nullptr, false);
    if (!reply.is_object()) {
        Engine::Log::Error("Event service dict is null");
        return;
    }
    std::int64_t errorCode = 0;
    std::string fault;
    if (!Optional(reply, "error_code", Integer, errorCode, fault)) return LogBadMember(fault);
    if (errorCode > 0) {
        Engine::Log::Error("Event service get event error code:" + std::to_string(errorCode));
        return;
    }
    const json* data = Member(reply, "data");
    if (!data || data->is_null()) return;
    if (!data->is_object()) return LogBadMember("data");
    const auto serverTime = Required(*data, "server_time", UnixTime, fault);
    if (!serverTime) return LogBadMember("data." + fault);
    _serverTime = *serverTime;
    _lastGetServerTime = static_cast<float>(Engine::Time::realtimeSinceStartup);
    // Emptied here as well, since a direct call would otherwise add its events to those of the
    // last reply. The clock is already set at this point, so a bad list does not hold it back.
    _ActiveEventInfo = ServerEventInfoList{};
    const json* list = Member(*data, "event_list");
    if (!list || !list->is_array()) return LogBadMember("data.event_list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto info = ReadEvent((*list)[i], fault);
        if (!info)
            return LogBadMember("data.event_list[" + std::to_string(i) + "]" + (fault.empty() ? "" : "." + fault));
        _ActiveEventInfo->push_back(*info);
        const std::int64_t d = info->EndTime - _serverTime;
        // Lowers the wait to the soonest end: events ending in 600 and 4000 seconds turn 1800 into
        // 600. Events already over are passed by, and one ending right now gives 0, so the next
        // call asks again.
        if (d >= 0 && static_cast<float>(d) < _nextUpdateTime) _nextUpdateTime = static_cast<float>(d);
    }
}

}  // namespace Tavlek::EventService
