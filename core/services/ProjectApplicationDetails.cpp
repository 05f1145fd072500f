#include "core/services/ProjectApplicationDetails.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/BuildType.h"
#include "platform/Log.h"

#ifndef ZUV_VERSION
#define ZUV_VERSION "0.0.0"
#endif

namespace ZUV {

namespace {

using nlohmann::json;

std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const json& object, const char* key, bool fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

template <class Info>
Info ReadPlatform(const json& object) {
    Info info;
    info.ProductName = Text(object, "ProductName");
    info.ApplicationName = Text(object, "ApplicationName");
    info.BundleIdentifier = Text(object, "BundleIdentifier");
    return info;
}

PluginInfo ReadPlugin(const json& object) {
    PluginInfo info;
    const json zones = object.value("AdZoneSettings", json::object());
    info.AdZoneSettings.AppId = Text(zones, "AppId");
    for (const json& zone : zones.value("ZoneInfo", json::array()))
        info.AdZoneSettings.ZoneInfo.push_back({Text(zone, "Name"), Text(zone, "ZoneID")});
    const json mediation = object.value("MediationAdsSettings", json::object());
    info.MediationAdsSettings = {Text(mediation, "SdkKey"), Text(mediation, "AdUnitId")};
    return info;
}

std::shared_ptr<ProjectApplicationDetails> ReadSkin(const json& object) {
    auto details = std::make_shared<ProjectApplicationDetails>();
    details->SkinName = Text(object, "SkinName");
    details->ApplicationVersion = BuildVersion();
    details->EnableCheat = Flag(object, "EnableCheat", false) && IsDebugBuild();
    details->EnableFirstOpenStats = Flag(object, "EnableFirstOpenStats", true);
    details->EnablePassIAPPanel = Flag(object, "EnablePassIAPPanel", false);
    details->BundleVersionCode = object.value("BundleVersionCode", 1);
    details->CompanyName = Text(object, "CompanyName");
    const json empty = json::object();
    details->IosInfo = ReadPlatform<Tavlek::IosPlatformInfo>(object.value("IosInfo", empty));
    details->AndroidInfo = ReadPlatform<Tavlek::AndroidPlatformInfo>(object.value("AndroidInfo", empty));
    details->AmazonInfo = ReadPlatform<Tavlek::AmazonPlatformInfo>(object.value("AmazonInfo", empty));
    details->IosPluginInfo = ReadPlugin(object.value("IosPluginInfo", empty));
    details->AndroidPluginInfo = ReadPlugin(object.value("AndroidPluginInfo", empty));
    details->AmazonPluginInfo = ReadPlugin(object.value("AmazonPluginInfo", empty));
    return details;
}

}  // namespace

const char* BuildVersion() { return ZUV_VERSION; }

bool IsDebugBuild() { return Engine::IsDebugBuild(); }

std::string ProjectApplicationDetails::DefaultAdZoneKey() const {
    const auto& zones = AdZoneSettings().ZoneInfo;
    return zones.empty() ? std::string() : zones.front().ZoneID;
}

std::shared_ptr<ProjectApplicationDetails> ProjectApplicationDetails::CurrentDetails() {
    return std::dynamic_pointer_cast<ProjectApplicationDetails>(FindCurrent());
}

std::vector<std::shared_ptr<ProjectApplicationDetails>> ProjectApplicationDetails::LoadSettings(
    const std::filesystem::path& file) {
    json settings = json::object();
    std::ifstream in(file);
    if (!in) {
        Engine::Log::Warning("build settings cannot be read: " + file.string());
    } else {
        try {
            settings = json::parse(in);
        } catch (const json::exception& error) {
            Engine::Log::Warning("build settings are malformed: " + file.string() + ": " + error.what());
        }
    }
    const json skins = settings.is_object() ? settings.value("skins", json::object()) : json::object();
    std::vector<std::shared_ptr<ProjectApplicationDetails>> result;
    for (Tavlek::ApplicationSkin skin : Tavlek::kApplicationSkins) {
        const char* name = Tavlek::ApplicationSkinName(skin);
        result.push_back(ReadSkin(skins.contains(name) && skins[name].is_object() ? skins[name] : json::object()));
    }
    return result;
}

}  // namespace ZUV
