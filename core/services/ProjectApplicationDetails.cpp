/*
 * Turns the "skins" part of the settings file into one details object per known skin. LoadSettings
 * opens the file and selects the skin's section, ReadSkin fills the common fields, and
 * ReadPlatform and ReadPlugin fill the parts that repeat per platform. The objects are only
 * returned: CurrentDetails finds one after it has been added to the shared table.
 */
#include "core/services/ProjectApplicationDetails.h"

#include "core/services/InstalledSettings.h"
#include "platform/BuildType.h"

#ifndef ZUV_VERSION
// Used when the build defines no version; it parses to 0, 0, 0.
#define ZUV_VERSION "0.0.0"
#endif

namespace ZUV {

namespace {

// Works for any type with these three text fields, which lets the platform types stay distinct
// while sharing one reader.
template <class Info>
Info ReadPlatform(const InstalledSettings& section) {
    Info info;
    info.ProductName = section.Text("ProductName");
    info.ApplicationName = section.Text("ApplicationName");
    info.BundleIdentifier = section.Text("BundleIdentifier");
    return info;
}

PluginInfo ReadPlugin(const InstalledSettings& section) {
    PluginInfo info;
    const InstalledSettings zones = section.Section("AdZoneSettings");
    info.AdZoneSettings.AppId = zones.Text("AppId");
    for (const InstalledSettings& zone : zones.Sections("ZoneInfo"))
        info.AdZoneSettings.ZoneInfo.push_back({zone.Text("Name"), zone.Text("ZoneID")});
    const InstalledSettings mediation = section.Section("MediationAdsSettings");
    info.MediationAdsSettings = {mediation.Text("SdkKey"), mediation.Text("AdUnitId")};
    return info;
}

std::shared_ptr<ProjectApplicationDetails> ReadSkin(const InstalledSettings& skin) {
    auto details = std::make_shared<ProjectApplicationDetails>();
    details->SkinName = skin.Text("SkinName");
    // The version comes from the build, not from the settings file.
    details->ApplicationVersion = BuildVersion();
    // The flag takes effect in debug builds only. It is read first, so a wrong type in the file is
    // warned about in other builds as well.
    details->EnableCheat = skin.Flag("EnableCheat", false) && IsDebugBuild();
    details->EnableFirstOpenStats = skin.Flag("EnableFirstOpenStats", true);
    details->EnablePassIAPPanel = skin.Flag("EnablePassIAPPanel", false);
    details->BundleVersionCode = skin.Integer("BundleVersionCode", 1);
    details->CompanyName = skin.Text("CompanyName");
    details->IosInfo = ReadPlatform<Tavlek::IosPlatformInfo>(skin.Section("IosInfo"));
    details->AndroidInfo = ReadPlatform<Tavlek::AndroidPlatformInfo>(skin.Section("AndroidInfo"));
    details->AmazonInfo = ReadPlatform<Tavlek::AmazonPlatformInfo>(skin.Section("AmazonInfo"));
    details->IosPluginInfo = ReadPlugin(skin.Section("IosPluginInfo"));
    details->AndroidPluginInfo = ReadPlugin(skin.Section("AndroidPluginInfo"));
    details->AmazonPluginInfo = ReadPlugin(skin.Section("AmazonPluginInfo"));
    return details;
}

}  // namespace

const char* BuildVersion() { return ZUV_VERSION; }

bool IsDebugBuild() { return Engine::IsDebugBuild(); }

// The first zone in file order is the default, so reordering the list changes it; without zones
// the key is empty.
std::string ProjectApplicationDetails::DefaultAdZoneKey() const {
    const auto& zones = AdZoneSettings().ZoneInfo;
    return zones.empty() ? std::string() : zones.front().ZoneID;
}

// Null both when the current skin has no details and when the stored object is of another type.
std::shared_ptr<ProjectApplicationDetails> ProjectApplicationDetails::CurrentDetails() {
    return std::dynamic_pointer_cast<ProjectApplicationDetails>(FindCurrent());
}

std::vector<std::shared_ptr<ProjectApplicationDetails>> ProjectApplicationDetails::LoadSettings(
    const std::filesystem::path& file) {
    const InstalledSettings skins = InstalledSettings::Load(file).Section("skins");
    std::vector<std::shared_ptr<ProjectApplicationDetails>> result;
    // Gives an entry for a skin even when its section or the whole file is absent; it then holds
    // defaults, such as bundle version code 1. The order follows kApplicationSkins, which lets a
    // caller match entries to skins by index.
    for (Tavlek::ApplicationSkin skin : Tavlek::kApplicationSkins)
        result.push_back(ReadSkin(skins.Section(Tavlek::ApplicationSkinName(skin))));
    return result;
}

}  // namespace ZUV
