#include "platform/services/Attribution.h"

#include "platform/Log.h"

namespace Engine {

// The key is a build setting, not for the log.
void LocalAttribution::Init(const std::string&, const std::string& appId, IAttributionReceiver*) {
    Log::Info("attribution: local log for app " + appId);
}

void LocalAttribution::Start() {}

void LocalAttribution::SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values) {
    std::string line = "attribution event: " + eventName;
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    Log::Info(line);
}

void LocalAttribution::Log(const std::string& text) { Engine::Log::Info(text); }

}  // namespace Engine
