#include "shop/VideoOffer.h"

#include <utility>

#include "core/SoundManager.h"
#include "core/services/ProjectApplicationDetails.h"
#include "core/services/SC.h"
#include "core/services/SceneService.h"
#include "core/views/BaseView.h"
#include "core/views/ViewManager.h"
#include "data/business/Vocabularies.h"
#include "online/AppsFlyerService.h"
#include "rules/UserService.h"
#include "shop/IAdsService.h"
#include "shop/NoAdsPanelView.h"

namespace ZUV::Views {

namespace {

std::string DefaultAdZoneKey() {
    const auto details = ProjectApplicationDetails::CurrentDetails();
    return details ? details->DefaultAdZoneKey() : std::string();
}

}  // namespace

// The ads service is looked up at each tap: it is a scene component, gone with its scene. A tap
// while this offer's video runs (or after it paid) is ignored before anything else: no ads
// library has a second video ready then, and the no-video notice would open over the video.
void VideoOffer::OnVideoButtonClick(BaseView& view, const std::string& statistic, std::function<void()> grant,
                                    Attribution attribution) {
    if (adsWatched) return;
    Managers::SoundManager* sound = view.SoundManager();
    if (sound) sound->PlayButtonGeneral();
    if (attribution == Attribution::AtPress) TrackVideoWatched();
    grant = [this, attribution, grant = std::move(grant)] {
        if (attribution == Attribution::AtGrant) TrackVideoWatched();
        if (const auto& service = Tavlek::SC::TryResolveKept(userService_))
            service->UpdateAchievementAmount(Business::AchievementType::WatchVideo, 1);
        if (grant) grant();
    };
    const auto& service = view.UserService();
    if (service && service->CheatSkipVideo()) {
        if (grant) grant();
        return;
    }
    auto* ads = Tavlek::SceneService<Tavlek::AdsService::IAdsService>();
    const std::string zone = DefaultAdZoneKey();
    if (ads && ads->HasAds(zone)) {
        if (service && !statistic.empty()) service->TrackStats(statistic, "1", "", "");
        adsWatched = true;
        if (sound) sound->Pause();
        ads->PlayAd(zone, [this, alive = std::weak_ptr<bool>(alive_), sound = Engine::Ref(sound),
                           grant = std::move(grant)](bool rewarded) {
            if (sound) sound->Resume();
            if (!alive.lock()) return;
            if (!rewarded) adsWatched = false;
            else if (grant) grant();
        });
        return;
    }
    if (auto* viewManager = view.ViewManager(); viewManager && viewManager->NoAdsPanelView) {
        viewManager->NoAdsPanelView->Show(true);
        viewManager->NoAdsPanelView->Init();
    }
}

void VideoOffer::TrackVideoWatched() {
    if (auto* attribution = Tavlek::FindSceneService(attributionService_)) attribution->TrackEvent(kVideoWatched, {});
}

}  // namespace ZUV::Views
