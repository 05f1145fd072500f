/*
 * Plays a placeholder for a rewarded video and raises the events a caller of an ads library waits
 * for. An ad unit goes from LoadRewardedAd into ready_, is used up by ShowRewardedAd, and ends in
 * Finish, reached by the timer with a reward or by the close button without one. Events are raised
 * from posted work, so handlers run after the call that caused them has returned.
 */
#include "platform/services/LocalRewardedAds.h"

#include <utility>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {

namespace {

// Above every screen of the game.
constexpr int kOverlaySortingOrder = 30000;

// Ends the placeholder video once its seconds of real time have passed.
class PlaceholderVideo final : public Component {
public:
    double endsAt = 0;
    std::function<void()> onEnd;

    void Update() override {
        if (Time::realtimeSinceStartup < endsAt || !onEnd) return;
        // The callback destroys the overlay that owns this component, so it is moved to a local
        // first. Clearing the member also keeps a later Update from ending the video twice.
        auto end = std::move(onEnd);
        onEnd = nullptr;
        end();
    }
};

GameObject* Stretched(const char* name, GameObject* parent) {
    GameObject* object = UI::CreateUIObject(name, parent);
    UI::RectTransform* rect = UI::RectTransform::Of(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return object;
}

}  // namespace

void LocalRewardedAds::Initialize() {
    later_.Post([this] { SdkInitialized.Invoke(); });
}

void LocalRewardedAds::LoadRewardedAd(const std::string& adUnitId) {
    later_.Post([this, adUnitId] {
        // The unit enters ready_ only on success, and before the event, so a handler can show the
        // ad straight away.
        if (!settings_.enabled) return RewardedAdLoadFailed.Invoke(adUnitId, kNoFill);
        ready_.insert(adUnitId);
        RewardedAdLoaded.Invoke(adUnitId);
    });
}

bool LocalRewardedAds::IsRewardedAdReady(const std::string& adUnitId) const {
    // While a video is on screen no unit is ready, even one already loaded.
    return settings_.enabled && ready_.contains(adUnitId) && !overlay_;
}

void LocalRewardedAds::ShowRewardedAd(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId)) {
        later_.Post([this, adUnitId] { RewardedAdFailedToDisplay.Invoke(adUnitId, kNotReady); });
        return;
    }
    // One load pays for one showing; the unit must be loaded again afterwards.
    ready_.erase(adUnitId);
    GameObject* overlay = Stretched(kOverlayName, nullptr);
    auto* canvas = overlay->AddComponent<UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kOverlaySortingOrder);
    auto* backdrop = Stretched("Backdrop", overlay)->AddComponent<UI::Image>();
    backdrop->SetColor({0, 0, 0, 0.9f});
    auto* label = UI::CreateUIObject("VideoText", overlay)->AddComponent<UI::Text>();
    label->SetText("Video");
    label->SetFontSize(64);
    label->SetRaycastTarget(false);
    UI::RectTransform::Of(label->gameObject())->SetSizeDelta({900, 100});
    GameObject* close = UI::CreateUIObject(kCloseButtonName, overlay);
    close->AddComponent<UI::Image>()->SetColor({1, 1, 1, 1});
    UI::RectTransform::Of(close)->SetSizeDelta({120, 120});
    UI::RectTransform::Of(close)->SetAnchoredPosition({420, 820});
    close->AddComponent<UI::Button>()->onClick.Subscribe([this, adUnitId] { Finish(adUnitId, false); });
    auto* video = overlay->AddComponent<PlaceholderVideo>();
    // An absolute time: shown at 10 with videoSeconds 3, the video ends in the first Update at 13
    // or later.
    video->endsAt = Time::realtimeSinceStartup + settings_.videoSeconds;
    video->onEnd = [this, adUnitId] { Finish(adUnitId, true); };
    overlay_ = overlay;
    later_.Post([this, adUnitId] { RewardedAdDisplayed.Invoke(adUnitId); });
}

// The reward comes before the close, as a mediation library reports a watched video.
void LocalRewardedAds::Finish(const std::string& adUnitId, bool rewarded) {
    // The timer and the close button can both get here; the first one clears overlay_, so the
    // video is reported once.
    if (!overlay_) return;
    Destroy(overlay_.Get());
    overlay_.Reset();
    later_.Post([this, adUnitId, rewarded] {
        if (rewarded) RewardedAdReceivedReward.Invoke(adUnitId);
        RewardedAdHidden.Invoke(adUnitId);
    });
}

}  // namespace Engine
