/*
 * Finds the rows that belong to one trigger event in lists supplied by the caller. Options are
 * narrowed further by type to a single row, while scenes and characters come back as lists of all
 * matches.
 */
#include "rules/TriggerEventContent.h"

namespace ZUV::Services {

using namespace Business;

std::shared_ptr<TriggerEventOption> TriggerEventContent::GetTriggerEventOption(
    const ContentList<TriggerEventOption>& options, const std::string& optionType, int triggerEventId) {
    // The same option type can occur under many events, so both fields must match; otherwise the
    // result is an empty pointer.
    return FirstWhere(options, [&](const TriggerEventOption& row) {
        return row.OptionType() == optionType && row.TriggerEventId() == triggerEventId;
    });
}

ContentList<TriggerEventScene> TriggerEventContent::GetTriggerEventSceneList(const ContentList<TriggerEventScene>& scenes,
                                                                             int triggerEventId) {
    // An event without scenes gives an empty list, not an error.
    return AllWhere(scenes, [&](const TriggerEventScene& row) { return row.TriggerEventId() == triggerEventId; });
}

ContentList<TriggerEventCharacter> TriggerEventContent::GetTriggerEventCharacterList(
    const ContentList<TriggerEventCharacter>& characters, int triggerEventId) {
    return AllWhere(characters, [&](const TriggerEventCharacter& row) { return row.TriggerEventId() == triggerEventId; });
}

}  // namespace ZUV::Services
