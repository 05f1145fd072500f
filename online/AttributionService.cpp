/*
 * Writes each attribution event to the log as a single line.
 */
#include "online/AttributionService.h"

#include "platform/Log.h"

namespace ZUV::Services {

void AttributionService::TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& values) {
    std::string line = "attribution event: " + eventName;
    // Pairs follow in key order, as std::map sorts them: "attribution event: win a=1 b=2".
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    Engine::Log::Info(line);
}

}  // namespace ZUV::Services
