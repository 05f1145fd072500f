#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Tavlek::AdsService {
class IAdsService;
}
#include "platform/Object.h"

class AppsFlyerService;

namespace ZUV::Services {
class UserService;
}

namespace ZUV::Views {

class BaseView;

// What every rewarded-video button does: a video when one is ready, the no-video notice when
// none is, and the offer's grant once a video has paid for it.
class VideoOffer {
public:
    static constexpr const char* kVideoWatched = "video_watched";

    // A new offer: the next tap may play a video again.
    void Reset() { adsWatched = false; }
    bool AdsWatched() const { return adsWatched; }

    // When "video_watched" is sent: with the grant, or at the press, before the video plays.
    enum class Attribution { AtGrant, AtPress };

    // `statistic` is sent with "1" as the video starts ("" for none); `grant` gives the reward.
    void OnVideoButtonClick(BaseView& view, const std::string& statistic, std::function<void()> grant,
                            Attribution attribution = Attribution::AtGrant);

private:
    void TrackVideoWatched();

    bool adsWatched = false;
    Engine::Ref<AppsFlyerService> attributionService_;
    std::shared_ptr<Services::UserService> userService_;
    // Lets a video that ends after its screen is gone answer nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ZUV::Views
