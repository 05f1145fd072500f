#pragma once
#include <string>

#include "platform/Component.h"
#include "shop/IAdsService.h"

namespace Tavlek::AdsService {

// No videos: nothing is ever ready, and a play rewards at once.
class DisabledAdsService final : public Engine::Component, public IAdsService {
public:
    void Init(const IAdsConfig& config, bool normalFlow) override;
    bool HasAds(const std::string& param) override;
    void PlayAd(const std::string& param, PlayCallback cb) override;
    void RequestAds() override {}

private:
    bool init = false;
};

}  // namespace Tavlek::AdsService
