#include "core/BackendSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

BackendSettings BackendSettings::Load(const std::filesystem::path& file) {
    BackendSettings backend;
    std::ifstream in(file);
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    const auto section = settings.is_object() ? settings.find("backend") : settings.end();
    if (!settings.is_object() || section == settings.end() || !section->is_object()) {
        Engine::Log::Warning("backend settings cannot be read: " + file.string());
        return backend;
    }
    const auto baseUrl = section->find("baseUrl");
    if (baseUrl != section->end() && baseUrl->is_string()) backend.BaseUrl = baseUrl->get<std::string>();
    const auto isDev = section->find("eventIsDev");
    if (isDev != section->end() && isDev->is_boolean()) backend.EventIsDev = isDev->get<bool>();
    const auto saveUrl = section->find("saveUrl");
    if (saveUrl != section->end() && saveUrl->is_string()) backend.SaveUrl = saveUrl->get<std::string>();
    const auto saveIsDev = section->find("saveIsDev");
    if (saveIsDev != section->end() && saveIsDev->is_boolean()) backend.SaveIsDev = saveIsDev->get<bool>();
    return backend;
}
