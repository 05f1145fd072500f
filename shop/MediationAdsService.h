#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "shop/IAdsService.h"

namespace Engine {
class IRewardedAds;
}

namespace Tavlek::AdsService {

// What the mediation library is set up with; only the SDK key and the rewarded unit are used.
class MediationAdsConfig final : public IAdsConfig {
public:
    std::string sdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string mRecAdUnitId;
    bool isDebug = false;
    bool isLocatedEEA = false;
    bool isAgeRestrictedUser = false;
    bool doNotSell = true;
};

// Rewarded videos through the mediation library: it loads one video ahead, retries failed
// loads with a growing wait, and answers each play exactly once.
class MediationAdsService final : public Engine::Component, public IAdsService {
public:
    // The library must be set before Init.
    void SetLibrary(std::shared_ptr<Engine::IRewardedAds> library) { library_ = std::move(library); }

    void Init(const IAdsConfig& config, bool normalFlow) override;
    bool HasAds(const std::string& param) override;
    void PlayAd(const std::string& param, PlayCallback cb) override;
    void RequestAds() override {}

    void LoadRewardedAd();
    void ShowRewardedAd();
    // The wait before the next load after `failures` failed loads in a row.
    static double RetryDelay(int failures);
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }

    void OnDestroy() override;

private:
    void InitializeRewardedAds();
    void OnSdkInitializedEvent();
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId);
    // The pending play's answer, given once.
    void Answer(bool rewarded);

    std::shared_ptr<Engine::IRewardedAds> library_;
    bool init = false;
    std::string rewardedAdUnitId;
    int rewardedRetryAttempt = 0;
    PlayCallback playCB;
    Engine::Event<>::Id sdkSubscription_ = 0;
    std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace Tavlek::AdsService
