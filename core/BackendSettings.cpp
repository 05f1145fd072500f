#include "core/BackendSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace {

// The member when it has the type of `into`; otherwise `into` keeps its default.
template <class Value>
void Read(const nlohmann::json& section, const char* key, Value& into) {
    const auto found = section.find(key);
    if (found == section.end()) return;
    if constexpr (std::is_same_v<Value, bool>) {
        if (found->is_boolean()) into = found->get<bool>();
    } else {
        if (found->is_string()) into = found->get<std::string>();
    }
}

}  // namespace

BackendSettings BackendSettings::Load(const std::filesystem::path& file) {
    BackendSettings backend;
    std::ifstream in(file);
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    const auto section = settings.is_object() ? settings.find("backend") : settings.end();
    if (!settings.is_object() || section == settings.end() || !section->is_object()) {
        Engine::Log::Warning("backend settings cannot be read: " + file.string());
        return backend;
    }
    Read(*section, "baseUrl", backend.BaseUrl);
    Read(*section, "eventIsDev", backend.EventIsDev);
    Read(*section, "mailGetUrl", backend.MailGetUrl);
    Read(*section, "mailRemoveUrl", backend.MailRemoveUrl);
    Read(*section, "mailIsDev", backend.MailIsDev);
    return backend;
}
