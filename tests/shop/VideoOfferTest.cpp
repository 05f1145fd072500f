/*
 * Taps a video offer and follows what comes of it: the grant, the statistics, the attribution
 * event, the achievement and the sound volume. UseAds puts an ads service over a local library in
 * place of the one registered at start-up, so a test can let the video run to its end, close it
 * early or have none at all. Frames and engine time are advanced by hand, and results are read
 * between those steps. The same offer object serves all taps of a test, so what it remembers from
 * one tap decides the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "core/services/SC.h"
#include "core/services/SceneService.h"
#include "core/views/BaseUIView.h"
#include "core/views/ViewManager.h"
#include "data/business/UserAchievement.h"
#include "platform/GameObject.h"
#include "platform/services/LocalRewardedAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rules/TrackEventService.h"
#include "shop/MediationAdsService.h"
#include "shop/NoAdsPanelView.h"
#include "shop/VideoOffer.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using Tavlek::AdsService::IAdsService;
using Tavlek::AdsService::MediationAdsService;

class VideoOfferTest : public ZuvTest::UserServiceFixture {
protected:
    void SetUp() override {
        UserServiceFixture::SetUp();
        WaitForServerTime();
        // Each tracked event is kept as "name=value", with nothing after the sign when it carries
        // no value, so a test can compare the whole list.
        Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink(
            [this](const std::string& name, const std::string* value) { stats.push_back(name + "=" + (value ? *value : "")); });
        screen = Engine::GameObject::Create("OfferScreen")->AddComponent<ZUV::Views::BaseUIView>();
    }

    // An ads service of the test's own over the local stand-in, in the game's one's place.
    void UseAds(bool enabled) {
        auto* ads = Engine::GameObject::Create("TestAds")->AddComponent<MediationAdsService>();
        library = std::make_shared<Engine::LocalRewardedAds>(Engine::LocalRewardedAds::Settings{enabled, 3});
        // The library is handed over before Init, which starts the service on it.
        ads->SetLibrary(library);
        Tavlek::RegisterSceneService<IAdsService>(ads);
        Tavlek::AdsService::MediationAdsConfig config;
        config.rewardedAdUnitId = "test-rewarded";
        ads->Init(config, true);
        // Gives the library a few frames to get ready before the first tap.
        Frames(3);
    }
    void Tap() { offer.OnVideoButtonClick(*screen, "shopbuy_video", [this] { ++grants; }); }
    void CloseVideo() {
        // Presses the close button as a player would. It needs a video on screen, since the
        // overlay is null otherwise.
        library->Overlay()->Find(Engine::LocalRewardedAds::kCloseButtonName)->GetComponent<Engine::UI::Button>()->onClick.Invoke();
        Frames(2);
    }
    bool NoAdsShown() { return Tavlek::SceneService<ZUV::Managers::ViewManager>()->NoAdsPanelView->IsShowing(); }
    float SoundVolume() { return Tavlek::SceneService<ZUV::Managers::SoundManager>()->SoundVolume(); }
    int Watched() { return log.Count(Engine::LogType::Log, "attribution event: video_watched"); }
    // -1 means that there is no such achievement row, which keeps a missing row apart from one
    // that still stands at 0.
    std::int32_t WatchVideoAchievement() {
        for (const auto& row : service->UserAchievementList())
            if (row->AchievementType() == "WatchVideo") return row->Amount();
        return -1;
    }

    ZUV::Views::BaseUIView* screen = nullptr;
    // Null until UseAds has run; shared with the ads service, so the test can look at the overlay
    // the service opens.
    std::shared_ptr<Engine::LocalRewardedAds> library;
    ZUV::Views::VideoOffer offer;
    std::vector<std::string> stats;
    int grants = 0;
};

TEST_F(VideoOfferTest, StartUpRegistersTheGamesAdsServiceOverTheLocalStandIn) {
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "init adsservice"));
    auto* ads = Tavlek::SceneService<IAdsService>();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->HasAds("")) << "the placeholder video is loaded once the library is ready";
}

TEST_F(VideoOfferTest, TheDeveloperSwitchGrantsWithoutAVideo) {
    UseAds(true);
    service->SetCheatSkipVideo(true);
    Tap();
    // Checked without running a frame: the grant comes within the tap itself. The video counts as
    // watched, but no statistic is sent and no overlay opens.
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Watched(), 1);
    EXPECT_TRUE(stats.empty());
    EXPECT_EQ(library->Overlay(), nullptr);
}

TEST_F(VideoOfferTest, AWatchedVideoPausesTheSoundAndGrantsOnce) {
    UseAds(true);
    const float volume = SoundVolume();
    Tap();
    ASSERT_NE(library->Overlay(), nullptr);
    EXPECT_EQ(stats, std::vector<std::string>{"shopbuy_video=1"});
    EXPECT_LT(SoundVolume(), volume);
    Tap();
    EXPECT_EQ(stats.size(), 1u) << "a second tap while the video plays does nothing";
    EXPECT_FALSE(NoAdsShown());
    // Runs just past the 3 given to the library in UseAds, after which the overlay has closed by
    // itself.
    Engine::Application::RunFor(3.1);
    EXPECT_EQ(library->Overlay(), nullptr);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Watched(), 1);
    EXPECT_EQ(WatchVideoAchievement(), 1);
    // Exact equality is meant: the volume has to return to the value it had, not to one near it.
    EXPECT_EQ(SoundVolume(), volume);
    Engine::Application::RunFor(1);
    Tap();
    EXPECT_EQ(grants, 1) << "a granted offer plays no second video";
}

// A guest's video story counts the video at the press of its yes.
TEST_F(VideoOfferTest, AnOfferThatCountsAtThePressCountsOnceBeforeItsVideo) {
    UseAds(true);
    // With AtPress the attribution event is logged before the video ends, while the grant still
    // waits for the end. The count must then stay at 1.
    offer.OnVideoButtonClick(*screen, "", [this] { ++grants; }, ZUV::Views::VideoOffer::Attribution::AtPress);
    EXPECT_EQ(Watched(), 1);
    EXPECT_EQ(grants, 0);
    Engine::Application::RunFor(3.1);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Watched(), 1);
}

TEST_F(VideoOfferTest, AVideoClosedEarlyGrantsNothingAndCanBeTriedAgain) {
    UseAds(true);
    const float volume = SoundVolume();
    Tap();
    CloseVideo();
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(Watched(), 0);
    EXPECT_EQ(WatchVideoAchievement(), 0);
    EXPECT_EQ(SoundVolume(), volume);
    // An early close leaves the offer open, which is what lets the next tap play a video.
    EXPECT_FALSE(offer.AdsWatched());
    Tap();
    EXPECT_NE(library->Overlay(), nullptr) << "the next video was loaded at the close";
}

TEST_F(VideoOfferTest, WithoutAVideoTheNoticeOpens) {
    auto& notice = *Tavlek::SceneService<ZUV::Managers::ViewManager>()->NoAdsPanelView;
    // The first pass has a service without a video, the second has no service. Both must end in
    // the same notice.
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "no fill" : "no ads service");
        if (registered) UseAds(false);
        else Tavlek::SC::RegisterSingleton<IAdsService>(nullptr);
        Tap();
        EXPECT_TRUE(notice.IsShowing());
        EXPECT_EQ(notice.UITextList.at(0)->text(), "No video");
        EXPECT_TRUE(stats.empty());
        EXPECT_FALSE(offer.AdsWatched());
        // The notice has to be closed in each pass, or the second would find it still open from
        // the first and prove nothing.
        notice.OnConfirmButtonClick();
        EXPECT_FALSE(notice.IsShowing());
    }
    EXPECT_EQ(grants, 0);
}

}  // namespace
