#pragma once
#include <string>

#include "platform/Event.h"

namespace Engine {

// The calls the game makes on an advertising mediation library for rewarded videos. Every
// event is raised on the main thread, never inside the call that led to it.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void Initialize() = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    Event<> SdkInitialized;
    Event<std::string> RewardedAdLoaded;
    Event<std::string, int> RewardedAdLoadFailed;
    Event<std::string, int> RewardedAdFailedToDisplay;
    Event<std::string> RewardedAdDisplayed;
    Event<std::string> RewardedAdClicked;
    Event<std::string> RewardedAdHidden;
    Event<std::string> RewardedAdReceivedReward;
};

}  // namespace Engine
