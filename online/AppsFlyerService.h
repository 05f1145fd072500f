#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/services/Attribution.h"

// The attribution service: starts the attribution library once and sends the game's named events
// to it. A component of the scene object of its name, registered by the composition root.
class AppsFlyerService : public Engine::Component, public Engine::IAttributionReceiver {
public:
    static constexpr const char* kObjectName = "AppsFlyerService";

    // Build settings.
    std::string DevKey;
    std::string iOSAppId;

    void SetLibrary(std::shared_ptr<Engine::IAttribution> library) { library_ = std::move(library); }

    void Init();
    void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& eventData);

    void OnConversionDataReceived(const std::string& text) override;
    void OnConversionDataFailed(const std::string& text) override;
    void OnAppOpenAttributionReceived(const std::string& text) override;
    void OnAppOpenAttributionFailed(const std::string& text) override;

    // A callback's text as a map; the game takes no action on it.
    static std::map<std::string, std::string> ConvertToMap(const std::string& text);

    void OnDestroy() override;

private:
    void LogAnswer(const std::string& name, const std::string& text);

    std::shared_ptr<Engine::IAttribution> library_;
};
