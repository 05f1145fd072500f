/*
 * Forwards game events to an attribution library and logs the answers that come back. SetLibrary,
 * DevKey and iOSAppId must be in place before Init, which passes them on and names this object as
 * the receiver of the answers. Without a library, starting, tracking and logging do nothing.
 */
#include "online/AppsFlyerService.h"

#include <nlohmann/json.hpp>

#include "core/services/SceneService.h"

void AppsFlyerService::Init() {
    if (!library_) return;
    library_->Init(DevKey, iOSAppId, this);
    library_->Start();
}

void AppsFlyerService::TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& eventData) {
    if (library_) library_->SendEvent(eventName, eventData);
}

void AppsFlyerService::OnConversionDataReceived(const std::string& text) {
    LogAnswer("onConversionDataSuccess", text);
    ConvertToMap(text);
}

void AppsFlyerService::OnConversionDataFailed(const std::string& text) { LogAnswer("onConversionDataFail", text); }

void AppsFlyerService::OnAppOpenAttributionReceived(const std::string& text) {
    LogAnswer("onAppOpenAttribution", text);
    ConvertToMap(text);
}

void AppsFlyerService::OnAppOpenAttributionFailed(const std::string& text) {
    LogAnswer("onAppOpenAttributionFailure", text);
}

std::map<std::string, std::string> AppsFlyerService::ConvertToMap(const std::string& text) {
    std::map<std::string, std::string> values;
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so it gives an empty map just as a top-level array does.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return values;
    // Strings are stored without their quotes and other values as JSON text: a string "x" becomes
    // x, the number 2 becomes "2" and a nested object stays serialized.
    for (const auto& [key, value] : json.items()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

void AppsFlyerService::OnDestroy() { Tavlek::UnregisterSceneService(this); }

void AppsFlyerService::LogAnswer(const std::string& name, const std::string& text) {
    if (library_) library_->Log(name + ": " + text);
}
