/*
 * Picks the language code from the stored preference or else from the device.
 */
#include "core/CommonUIFunction.h"

#include "platform/Device.h"
#include "platform/Preferences.h"

std::string CommonUIFunction::GetLanguage() {
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    // Only the key's presence counts, so a stored value is returned as it is, without a check
    // against the known codes.
    if (preferences.HasKey("language")) return preferences.GetString("language", "");
    switch (Engine::Device::Language()) {
        case Engine::SystemLanguage::ChineseTraditional: return "zhTW";
        case Engine::SystemLanguage::ChineseSimplified: return "zhCN";
        case Engine::SystemLanguage::French: return "FR";
        case Engine::SystemLanguage::Japanese: return "JP";
        case Engine::SystemLanguage::Korean: return "KR";
        case Engine::SystemLanguage::Thai: return "TH";
        case Engine::SystemLanguage::Other: break;
    }
    // Reached for Other and for any language without a case above.
    return "EN";
}
