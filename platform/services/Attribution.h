#pragma once
#include <map>
#include <string>

namespace Engine {

// The attribution library's four answers, each with the library's text.
class IAttributionReceiver {
public:
    virtual ~IAttributionReceiver() = default;
    virtual void OnConversionDataReceived(const std::string& text) = 0;
    virtual void OnConversionDataFailed(const std::string& text) = 0;
    virtual void OnAppOpenAttributionReceived(const std::string& text) = 0;
    virtual void OnAppOpenAttributionFailed(const std::string& text) = 0;
};

// What the game asks of an attribution library.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Init(const std::string& devKey, const std::string& appId, IAttributionReceiver* receiver) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values) = 0;
    virtual void Log(const std::string& text) = 0;
};

// This platform has no attribution library: every event is a line in the log, and nothing answers.
class LocalAttribution : public IAttribution {
public:
    void Init(const std::string& devKey, const std::string& appId, IAttributionReceiver* receiver) override;
    void Start() override;
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values) override;
    void Log(const std::string& text) override;
};

}  // namespace Engine
