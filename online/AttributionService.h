#pragma once
#include <map>
#include <string>

namespace ZUV::Services {

// Attribution events. This build has no attribution library: each event is written to the log.
class AttributionService {
public:
    void Init() {}
    void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& values);
};

}  // namespace ZUV::Services
