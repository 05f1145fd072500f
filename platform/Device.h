#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class SystemLanguage { ChineseTraditional, ChineseSimplified, French, Japanese, Korean, Thai, Other };

// What the game asks of the device it runs on.
class Device {
public:
    static constexpr std::string_view kIdFileName = "device_id";

    // 32 lower-case hex digits from 16 random bytes, made once and kept in the data folder.
    static std::string UniqueIdentifier();
    // The machine's hardware name from uname, such as "x86_64".
    static std::string Model();
    // The kernel's name and release from uname, such as "Linux 6.1.0".
    static std::string OperatingSystem();

    // From the first set of LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    static SystemLanguage Language();
    // A locale name such as "zh_TW.UTF-8", "zh-Hant" or "fr_CA".
    static SystemLanguage LanguageOfLocale(std::string_view locale);

    // Hands https: and mailto: addresses to xdg-open (no shell); refuses others with a warning.
    // In record-only mode (headless) an accepted address is only recorded and logged.
    static bool OpenURL(std::string_view url);
    static void SetRecordOnly(bool recordOnly);
    static bool RecordOnly();
    static const std::vector<std::string>& RecordedURLs();
    static void ClearRecordedURLs();
};

}  // namespace Engine
