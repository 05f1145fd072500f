/*
 * Passes events to the attached sink, or drops them without one; a null pointer means no value.
 */
#include "rules/TrackEventService.h"

namespace ZUV::Services {

void TrackEventService::TrackEvent(const std::string& eventName) const {
    if (sink_) sink_(eventName, nullptr);
}

void TrackEventService::TrackEvent(const std::string& eventName, const std::string& value) const {
    if (sink_) sink_(eventName, &value);
}

}  // namespace ZUV::Services
