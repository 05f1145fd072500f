#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavlek {

enum class ApplicationSkin { E0_ZUV = 0 };
inline constexpr ApplicationSkin kApplicationSkins[] = {ApplicationSkin::E0_ZUV};
const char* ApplicationSkinName(ApplicationSkin skin);

struct PlatformInfo {
    std::string ProductName;
    std::string ApplicationName;
    std::string BundleIdentifier;
};
struct IosPlatformInfo : PlatformInfo {};
struct AndroidPlatformInfo : PlatformInfo {};
struct AmazonPlatformInfo : PlatformInfo {};

// Build settings of one skin.
class ApplicationDetails {
public:
    virtual ~ApplicationDetails() = default;

    bool EnableCheat = false;
    bool EnableFirstOpenStats = true;
    bool EnablePassIAPPanel = false;
    std::string SkinName;
    std::string ApplicationVersion;
    int BundleVersionCode = 1;
    std::string CompanyName;
    IosPlatformInfo IosInfo;
    AndroidPlatformInfo AndroidInfo;
    AmazonPlatformInfo AmazonInfo;

    // The desktop build stands in for the Android one.
    const PlatformInfo& GetPlatformInfo() const { return AndroidInfo; }
    const std::string& ProductName() const { return GetPlatformInfo().ProductName; }
    const std::string& ApplicationName() const { return GetPlatformInfo().ApplicationName; }
    const std::string& BundleIdentifier() const { return GetPlatformInfo().BundleIdentifier; }
    std::string ApplicationFullName() const { return ApplicationName() + "-" + ApplicationVersion; }

    std::vector<int> GetApplicationVersion() const { return GetApplicationVersion(ApplicationVersion); }
    // "1.8" gives 1, 8, 0; "" gives 0, 0, 0. A piece that is no decimal integer throws.
    static std::vector<int> GetApplicationVersion(const std::string& version);
    // The same, giving nothing where that throws.
    static std::optional<std::vector<int>> TryGetApplicationVersion(const std::string& version);

    static bool Has(ApplicationSkin skin);
    // Throws std::invalid_argument when the skin is present.
    static void Add(ApplicationSkin skin, std::shared_ptr<ApplicationDetails> details);
    // Throws std::out_of_range when the skin is absent.
    static const std::shared_ptr<ApplicationDetails>& Get(ApplicationSkin skin);
    static const std::shared_ptr<ApplicationDetails>& CurrentDetails() { return Get(CurrentSkin); }
    // The current skin's details, or null when it has none.
    static std::shared_ptr<ApplicationDetails> FindCurrent();
    // The current skin's version, or "" when it has no details.
    static std::string CurrentVersion();
    static ApplicationSkin CurrentSkin;
    // Tests start over.
    static void ClearPresets();

private:
    static std::map<ApplicationSkin, std::shared_ptr<ApplicationDetails>>& Presets();
};

}  // namespace Tavlek
