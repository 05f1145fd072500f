/*
 * Gathers stateless helpers for choosing the language, building data paths, Base64 text, colour
 * codes and coarse random amounts. GetLanguage ties several together: it checks the stored
 * preference with IsLanguage and falls back to the device's language.
 */
#include "core/services/CommonUIFunction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/services/SecureRandom.h"
#include "platform/Codec.h"
#include "platform/DataPaths.h"
#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

// What it returns must be in kLanguageCodes, because GetLanguage hands it on without a check.
// Other device languages become "EN".
std::string DeviceLanguage() {
    switch (Engine::Device::Language()) {
        case Engine::SystemLanguage::ChineseTraditional: return "zhTW";
        case Engine::SystemLanguage::ChineseSimplified: return "zhCN";
        case Engine::SystemLanguage::French: return "FR";
        case Engine::SystemLanguage::Japanese: return "JP";
        case Engine::SystemLanguage::Korean: return "KR";
        case Engine::SystemLanguage::Thai: return "TH";
        case Engine::SystemLanguage::Other: break;
    }
    return "EN";
}

}  // namespace

// Comparing with a std::string compares characters, not pointers, and case counts: "en" is not
// accepted.
bool CommonUIFunction::IsLanguage(const std::string& code) {
    return std::ranges::find(kLanguageCodes, code) != kLanguageCodes.end();
}

std::string CommonUIFunction::GetLanguage() {
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    // An absent preference is normal and gives no warning; only a stored value outside the list
    // does.
    if (!preferences.HasKey("language")) return DeviceLanguage();
    const std::string stored = preferences.GetString("language", "");
    if (IsLanguage(stored)) return stored;
    // Taken away, so that the screens asking before the start-up writes the device's language in
    // its place find no value to warn about again.
    preferences.DeleteKey("language");
    Engine::Log::Warning("preference language is no language of the game, the device's is used: \"" + stored + "\"");
    return DeviceLanguage();
}

std::string CommonUIFunction::GetFilePath(const std::string& fileName) {
    return Engine::Format("{0}/{1}", Engine::DataPaths::DataFolder().string(), fileName);
}

std::string CommonUIFunction::EncodeString(const std::string& text) { return Engine::Base64Encode(text); }

std::optional<std::string> CommonUIFunction::DecodeString(const std::string& text) {
    const auto bytes = Engine::Base64Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string CommonUIFunction::ColorToHex(Engine::Color color) {
    // Clamping keeps a channel within 0 to 255, thus two digits, so the six digits and the
    // terminator fit `hex`. A value of 0.5 gives 127.5, rounded to 128, written "80".
    const auto channel = [](float value) { return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
    return hex;
}

std::int64_t CommonUIFunction::RandomRange(std::int64_t min, std::int64_t max) {
    // Integer division drops the remainder: from 1000 to 1250 the step is 2, so the result is at
    // most 1200. A span under 100 has step 0 and gives `min`.
    const std::int64_t step = (max - min) / 100;
    return min + step * Tavlek::SecureRandom::Range(0, 100);
}
