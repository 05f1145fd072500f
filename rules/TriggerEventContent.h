/*
 * Declares static lookups that select a trigger event's option, scenes and characters by its id,
 * with no state between calls.
 */
#pragma once
#include <memory>
#include <string>

#include "data/business/TriggerEventCharacter.h"
#include "data/business/TriggerEventOption.h"
#include "data/business/TriggerEventScene.h"
#include "rules/ContentRows.h"

namespace ZUV::Services {

// The trigger-event catalogue's lookups over its content rows.
class TriggerEventContent {
public:
    // The result may be empty, so test it before use.
    static std::shared_ptr<Business::TriggerEventOption> GetTriggerEventOption(
        const ContentList<Business::TriggerEventOption>& options, const std::string& optionType, int triggerEventId);
    static ContentList<Business::TriggerEventScene> GetTriggerEventSceneList(
        const ContentList<Business::TriggerEventScene>& scenes, int triggerEventId);
    // Returns a list of its own, separate from the table passed in.
    static ContentList<Business::TriggerEventCharacter> GetTriggerEventCharacterList(
        const ContentList<Business::TriggerEventCharacter>& characters, int triggerEventId);
};

}  // namespace ZUV::Services
