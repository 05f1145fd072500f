#pragma once
#include <functional>
#include <string>

namespace Tavlek::AdsService {

// The configuration record an ads service is set up with.
class IAdsConfig {
public:
    virtual ~IAdsConfig() = default;
};

// Rewarded videos. `param` is the ad zone key.
class IAdsService {
public:
    // True once the player earned the reward; false when no reward came.
    using PlayCallback = std::function<void(bool)>;

    virtual ~IAdsService() = default;
    virtual void Init(const IAdsConfig& config, bool normalFlow) = 0;
    virtual bool HasAds(const std::string& param) = 0;
    virtual void PlayAd(const std::string& param, PlayCallback cb) = 0;
    virtual void RequestAds() = 0;
};

}  // namespace Tavlek::AdsService
