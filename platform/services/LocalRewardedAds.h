#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/Object.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/LaterFrames.h"

namespace Engine {

class GameObject;

// The rewarded videos of a platform without an ads library: a placeholder video, a full-screen
// overlay that rewards once it has run for a few seconds of real time and can be closed early.
// Switched off, every load answers "no fill".
class LocalRewardedAds final : public IRewardedAds {
public:
    static constexpr const char* kOverlayName = "PlaceholderVideo";
    static constexpr const char* kCloseButtonName = "CloseVideoButton";
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -1;

    struct Settings {
        bool enabled = true;
        double videoSeconds = 3;
    };

    explicit LocalRewardedAds(Settings settings) : settings_(settings) {}

    void SetHasUserConsent(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetVerboseLogging(bool) override {}
    void SetSdkKey(const std::string&) override {}
    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    // The video now on screen, or none.
    GameObject* Overlay() const { return overlay_.Get(); }

private:
    void Finish(const std::string& adUnitId, bool rewarded);

    Settings settings_;
    LaterFrames later_;
    std::set<std::string> ready_;
    Ref<GameObject> overlay_;
};

}  // namespace Engine
