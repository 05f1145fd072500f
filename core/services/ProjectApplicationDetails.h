#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/services/ApplicationDetails.h"

namespace ZUV {

struct AdZoneInfo {
    std::string Name;
    std::string ZoneID;
};
struct AdZoneSettings {
    std::string AppId;
    std::vector<AdZoneInfo> ZoneInfo;
};
struct MediationAdsSettings {
    std::string SdkKey;
    std::string AdUnitId;
};
struct PluginInfo {
    ZUV::AdZoneSettings AdZoneSettings;
    ZUV::MediationAdsSettings MediationAdsSettings;
};

// The game's build settings: the common ones plus the ads plug-ins.
class ProjectApplicationDetails : public Tavlek::ApplicationDetails {
public:
    PluginInfo IosPluginInfo;
    PluginInfo AndroidPluginInfo;
    PluginInfo AmazonPluginInfo;

    const ZUV::AdZoneSettings& AdZoneSettings() const { return AndroidPluginInfo.AdZoneSettings; }
    const ZUV::MediationAdsSettings& MediationAdsSettings() const { return AndroidPluginInfo.MediationAdsSettings; }
    std::string DefaultAdZoneKey() const;

    // Nothing when no preset exists for the current skin.
    static std::shared_ptr<ProjectApplicationDetails> CurrentDetails();

    // One record per skin, indexed by the skin's value, from the installed "settings.json".
    // The version is the build's own; the cheat switch needs a debug build as well.
    static std::vector<std::shared_ptr<ProjectApplicationDetails>> LoadSettings(const std::filesystem::path& file);
};

// The build's version text (the project version).
const char* BuildVersion();
bool IsDebugBuild();

}  // namespace ZUV
