#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "data/business/Vocabularies.h"

namespace ZUV::Business {

// How each achievement type counts, and which type an action of the kitchen raises. A cumulative
// type adds what is raised; an absolute type takes a count of the player's state.
namespace AchievementKinds {

inline bool IsAbsolute(std::string_view achievementType) {
    return achievementType == AchievementType::PlayerCustomization || achievementType == AchievementType::CharityEvent ||
           (achievementType.starts_with("Decoration")) || achievementType.starts_with("EventDish");
}

// The type named `name`, when the vocabulary has it.
inline std::optional<std::string> Member(const std::string& name) {
    const bool known = std::ranges::find(AchievementType::Members, std::string_view(name)) != AchievementType::Members.end();
    return known ? std::optional<std::string>(name) : std::nullopt;
}

// "DecorationFrance" for the theme "France"; none for another theme.
inline std::optional<std::string> Decoration(const std::string& theme) {
    return theme.empty() ? std::nullopt : Member("Decoration" + theme);
}

// "NewPanDish" for a first dish of the tool type "Pan"; none for another type.
inline std::optional<std::string> NewDish(const std::string& toolType) {
    return toolType.empty() ? std::nullopt : Member("New" + toolType + "Dish");
}

// The event's name in the `EventId` vocabulary, or none.
inline std::optional<std::string> EventName(int eventId) {
    for (const auto& [name, value] : EventId::Members)
        if (value == eventId) return std::string(name);
    return std::nullopt;
}

// "EventDishPastry" (or "EventDishShinyPastry") for a dish of event 1; none outside events 1 to 11.
inline std::optional<std::string> EventDish(int eventId, bool shiny) {
    const auto name = EventName(eventId);
    return name ? Member(std::string(shiny ? "EventDishShiny" : "EventDish") + *name) : std::nullopt;
}

}  // namespace AchievementKinds

}  // namespace ZUV::Business
