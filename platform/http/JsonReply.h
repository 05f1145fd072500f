#pragma once
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Typed reads of the values of a backend's JSON reply, parsed as `nlohmann::json` or as
// `nlohmann::ordered_json` (which keeps the members' order): a value of another type reads as nothing.
namespace Engine::JsonReply {

// The member's value, or null when the value is no object or has no such member.
template <class Json>
const Json* Member(const Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// A whole number within 64 bits; fractions and texts are not.
template <class Json>
std::optional<std::int64_t> Integer(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.template get<std::int64_t>();
    return std::nullopt;
}

template <class Json>
std::optional<std::string> Text(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.template get<std::string>();
}

// Whether arrays and objects nest deeper than `limit` levels, counted without recursion: writing
// such a value as text recurses once per level.
template <class Json>
bool NestsDeeperThan(const Json& value, int limit) {
    std::vector<std::pair<const Json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        if (depth >= limit) return true;
        for (const Json& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return false;
}

}  // namespace Engine::JsonReply
