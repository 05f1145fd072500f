#pragma once
#include <functional>
#include <string>

namespace ZUV::Services {

// The analytics sink. No analytics backend is attached in this system, so every call only
// reaches the sink, which tests attach to record what the game reports.
class TrackEventService {
public:
    using Sink = std::function<void(const std::string& eventName, const std::string* value)>;

    void Init() {}
    void Reconnect() {}
    void TrackEvent(const std::string& eventName) const;
    void TrackEvent(const std::string& eventName, const std::string& value) const;

    void SetSink(Sink sink) { sink_ = std::move(sink); }

private:
    Sink sink_;
};

}  // namespace ZUV::Services
