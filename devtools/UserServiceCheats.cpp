// The developer switches of cheat builds.
#include <algorithm>

#include "rules/UserService.h"

namespace ZUV::Services {

void UserService::ToggleCheatTriggerEventId() {
    const auto& events = TriggerEventDict().Values();
    const auto current = std::ranges::find_if(
        events, [this](const auto& event) { return event->TriggerEventId() == _CheatTriggerEventId; });
    // An id that is not in the table starts again at the first row.
    const auto next = current == events.end() ? events.begin() : std::next(current);
    _CheatTriggerEventId = next == events.end() ? 1 : (*next)->TriggerEventId();
}

}  // namespace ZUV::Services
