/*
 * Plays rewarded videos from one ad unit and answers a play request through its callback. Init
 * configures the library and starts it; once the library reports ready, the ad events are hooked
 * and the first video is loaded. From then on the events drive the loading: a failed load is
 * retried later, and a video that closes or cannot be displayed is followed by the next load. Play
 * outcomes end in Answer, which empties playCB so that a stored callback runs at most once.
 */
#include "shop/MediationAdsService.h"

#include <algorithm>
#include <cmath>

#include "core/services/SceneService.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/services/RewardedAds.h"

namespace Tavlek::AdsService {

namespace {

constexpr int kLongestRetryExponent = 6;

// Subscribes `handler` to `event` and returns its undoing.
template <class... Args, class Handler>
std::function<void()> Hook(Engine::Event<Args...>& event, Handler handler) {
    const auto id = event.Subscribe(std::move(handler));
    // The undo keeps a reference to the event, so the event must outlive it.
    return [&event, id] { event.Unsubscribe(id); };
}

}  // namespace

void MediationAdsService::Init(const IAdsConfig& config, bool /*normalFlow*/) {
    if (init || !library_) return;
    // A record of another type gives null here and falls back to default settings.
    const auto* mediation = dynamic_cast<const MediationAdsConfig*>(&config);
    const MediationAdsConfig settings = mediation ? *mediation : MediationAdsConfig{};
    // Subscribed before Initialize, so a ready signal raised during that call is not missed.
    sdkSubscription_ = library_->SdkInitialized.Subscribe([this] { OnSdkInitializedEvent(); });
    rewardedAdUnitId = settings.rewardedAdUnitId;
    // Consent, age restriction and do-not-sell are fixed, whatever the record says.
    library_->SetHasUserConsent(false);
    library_->SetIsAgeRestrictedUser(false);
    library_->SetDoNotSell(true);
    library_->SetVerboseLogging(settings.isDebug);
    library_->SetSdkKey(settings.sdkKey);
    library_->Initialize();
    init = true;
}

void MediationAdsService::OnSdkInitializedEvent() {
    Engine::Log::Info("Mediation SDK Initialized");
    InitializeRewardedAds();
}

void MediationAdsService::InitializeRewardedAds() {
    Engine::IRewardedAds& ads = *library_;
    // Hooked before the first load, so its success or failure reaches the handlers.
    unsubscribers_ = {
        Hook(ads.RewardedAdLoaded, [this](const std::string& unit) { OnRewardedAdLoadedEvent(unit); }),
        Hook(ads.RewardedAdLoadFailed, [this](const std::string& unit, int code) { OnRewardedAdFailedEvent(unit, code); }),
        Hook(ads.RewardedAdFailedToDisplay,
             [this](const std::string& unit, int code) { OnRewardedAdFailedToDisplayEvent(unit, code); }),
        Hook(ads.RewardedAdDisplayed, [this](const std::string& unit) { OnRewardedAdDisplayedEvent(unit); }),
        Hook(ads.RewardedAdClicked, [this](const std::string& unit) { OnRewardedAdClickedEvent(unit); }),
        Hook(ads.RewardedAdHidden, [this](const std::string& unit) { OnRewardedAdDismissedEvent(unit); }),
        Hook(ads.RewardedAdReceivedReward, [this](const std::string& unit) { OnRewardedAdReceivedRewardEvent(unit); }),
    };
    LoadRewardedAd();
}

void MediationAdsService::LoadRewardedAd() {
    if (library_) library_->LoadRewardedAd(rewardedAdUnitId);
}

bool MediationAdsService::HasAds(const std::string& /*param*/) {
    return library_ && library_->IsRewardedAdReady(rewardedAdUnitId);
}

void MediationAdsService::PlayAd(const std::string& /*param*/, PlayCallback cb) {
    // Stored first, since with no video ready ShowRewardedAd answers false before it returns.
    playCB = std::move(cb);
    ShowRewardedAd();
}

void MediationAdsService::ShowRewardedAd() {
    if (HasAds(rewardedAdUnitId)) library_->ShowRewardedAd(rewardedAdUnitId);
    else Answer(false);
}

double MediationAdsService::RetryDelay(int failures) {
    // Doubles per failure up to the cap: 1 failure gives 2, 3 give 8, 6 or more give 64.
    return std::pow(2.0, std::min(kLongestRetryExponent, failures));
}

void MediationAdsService::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/) { rewardedRetryAttempt = 0; }

void MediationAdsService::OnRewardedAdFailedEvent(const std::string& /*adUnitId*/, int /*errorCode*/) {
    ++rewardedRetryAttempt;
    // Unscaled time keeps the retry running while game time is slowed or paused.
    Engine::Scheduler::Invoke(this, "LoadRewardedAd", RetryDelay(rewardedRetryAttempt), [this] { LoadRewardedAd(); },
                              Engine::TimeKind::Unscaled);
}

void MediationAdsService::OnRewardedAdFailedToDisplayEvent(const std::string& /*adUnitId*/, int /*errorCode*/) {
    LoadRewardedAd();
    Answer(false);
}

void MediationAdsService::OnRewardedAdDisplayedEvent(const std::string& /*adUnitId*/) {
    Engine::Log::Info("Rewarded ad displayed");
}

void MediationAdsService::OnRewardedAdClickedEvent(const std::string& /*adUnitId*/) {
    Engine::Log::Info("Rewarded ad clicked");
}

// After a reward the answer has been given, so the close only loads the next video.
void MediationAdsService::OnRewardedAdDismissedEvent(const std::string& /*adUnitId*/) {
    LoadRewardedAd();
    Answer(false);
}

void MediationAdsService::OnRewardedAdReceivedRewardEvent(const std::string& /*adUnitId*/) {
    // The reward has to arrive before the hidden event: a close that still finds playCB set
    // answers false.
    Answer(true);
}

void MediationAdsService::Answer(bool rewarded) {
    if (!playCB) return;
    // Emptied before the call, so a callback that starts another play keeps the new callback
    // PlayAd stores.
    auto callback = std::move(playCB);
    playCB = nullptr;
    callback(rewarded);
}

void MediationAdsService::OnDestroy() {
    Tavlek::UnregisterSceneService<IAdsService>(this);
    if (library_) library_->SdkInitialized.Unsubscribe(sdkSubscription_);
    // The hooks are made only once the library reports ready; until then the list is empty and the
    // loop does nothing.
    if (init)
        for (const auto& unsubscribe : unsubscribers_) unsubscribe();
    unsubscribers_.clear();
}

}  // namespace Tavlek::AdsService
