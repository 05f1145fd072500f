/*
 * Turns JSON text into read-only skeleton data and finds its animations and skins by name. The
 * readers throw at the first bad field; Parse catches that, logs it and returns null, so a caller
 * gets complete data or none. Events, skins and attachments may be left out, while the animation
 * list, names and durations are required.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/Log.h"

namespace Engine {

namespace {

using nlohmann::json;

// Returns a reference into `object`, valid only as long as that lives. The test order matters:
// indexing a const json object with an absent key is undefined, so contains must come before it.
const json& Field(const json& object, const char* key, bool (json::*is)() const, const char* kind) {
    if (!object.is_object() || !object.contains(key) || !(object[key].*is)())
        throw std::runtime_error(std::string("\"") + key + "\" must be " + kind);
    return object[key];
}

AnimationData ReadAnimation(const json& entry) {
    AnimationData animation;
    animation.name = Field(entry, "name", &json::is_string, "a text").get<std::string>();
    animation.duration = Field(entry, "duration", &json::is_number, "a number").get<double>();
    if (animation.duration < 0)
        throw std::runtime_error("animation \"" + animation.name + "\" has a negative duration");
    if (entry.contains("events")) {
        for (const json& e : Field(entry, "events", &json::is_array, "a list")) {
            AnimationEvent event{Field(e, "name", &json::is_string, "a text").get<std::string>(),
                                 Field(e, "time", &json::is_number, "a number").get<double>()};
            // Both ends are allowed: with a duration of 1.2, events at 0 and 1.2 pass and one at
            // 1.3 rejects the whole file.
            if (event.time < 0 || event.time > animation.duration)
                throw std::runtime_error("event \"" + event.name + "\" lies outside animation \"" + animation.name +
                                         "\"");
            animation.events.push_back(std::move(event));
        }
    }
    // Stable, so events at the same time keep their order in the file.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return animation;
}

Skin ReadSkin(const json& entry) {
    Skin skin(Field(entry, "name", &json::is_string, "a text").get<std::string>());
    if (entry.contains("attachments")) {
        // The library stores object keys sorted, so slots are filled in key order and not in the
        // order written in the file.
        for (const auto& [slot, attachment] : Field(entry, "attachments", &json::is_object, "an object").items()) {
            if (!attachment.is_string()) throw std::runtime_error("attachment of slot \"" + slot + "\" must be a text");
            skin.SetAttachment(slot, attachment.get<std::string>());
        }
    }
    return skin;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& name, std::string_view text) {
    try {
        // Syntax errors throw as well and end in the same handler as bad fields.
        const json root = json::parse(text);
        auto data = std::make_shared<SkeletonData>();
        data->name_ = name;
        for (const json& entry : Field(root, "animations", &json::is_array, "a list"))
            data->animations_.push_back(ReadAnimation(entry));
        if (root.contains("skins"))
            for (const json& entry : Field(root, "skins", &json::is_array, "a list"))
                data->skins_.push_back(ReadSkin(entry));
        return data;
    } catch (const std::exception& error) {
        Log::Error("Skeleton data \"" + name + "\" is malformed: " + error.what());
        return nullptr;
    }
}

// Duplicate names are not rejected when parsing; the first match wins. The pointer refers into
// this object's own list, so the data must outlive it.
const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    auto it = std::find_if(animations_.begin(), animations_.end(), [&](const auto& a) { return a.name == name; });
    return it != animations_.end() ? &*it : nullptr;
}

const Skin* SkeletonData::FindSkin(const std::string& name) const {
    auto it = std::find_if(skins_.begin(), skins_.end(), [&](const auto& s) { return s.name() == name; });
    return it != skins_.end() ? &*it : nullptr;
}

}  // namespace Engine
