/*
 * Starts the game through the start-up fixture and follows the loading screen from its first frame
 * until it is destroyed, then the separate loading indicator that is shown later. Time is driven
 * by counted frames of 0.02 s, so 25 frames are half a second. The stored app version marks the
 * end of the start-up chain and decides whether the rate-us prompt is offered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/services/CommonUIFunction.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/LoadingTextView.h"
#include "core/services/SC.h"
#include "core/SoundManager.h"
#include "core/views/ViewManager.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/StartupFixture.h"

namespace {

using ZUV::Managers::ViewManager;
using ZUV::Views::LoadingScreenView;

class LoadingScreenTest : public ZuvTest::StartupFixture {
protected:
    ViewManager* Manager() { return Root()->ViewManager.Get(); }
    LoadingScreenView* Screen() { return Manager()->LoadingScreenView.Get(); }
    bool FirstPictureShown() { return Screen()->LoadingSprite->color().a == 1; }
    // Runs frames until the chain's last step has kept the current version.
    void FinishStartUp() {
        // The version is stored last, so its value tells that the chain is through. The limit of
        // 200 frames keeps a stuck start-up from hanging the test; the loop then just ends, and
        // the caller's own checks have to notice.
        for (int i = 0; i < 200 && Engine::Preferences::Shared().GetString("zuv_app_version") != "2.0.0"; ++i) Frame();
        NamePlayer();
    }
};

TEST_F(LoadingScreenTest, StartUpShowsTheLoadingScreenAndStartsTheSoundManager) {
    StartGame();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Screen()->LoadingText->text(), LoadingScreenView::LoadingWord(CommonUIFunction::GetLanguage()));

    std::shared_ptr<ZUV::Managers::SoundManager> sound;
    ASSERT_TRUE(Tavlek::SC::TryResolve(sound));
    EXPECT_EQ(sound.get(), Root()->SoundManager.Get());
    EXPECT_FLOAT_EQ(sound->MusicVolume(), 1);
}

TEST_F(LoadingScreenTest, PicturesTakeTurnsOnGameTimeOnly) {
    StartGame();
    EXPECT_TRUE(FirstPictureShown());
    EXPECT_EQ(Screen()->LoadingSprite2->color().a, 0);
    Frames(20);  // 0.4 s of fixed steps
    EXPECT_FALSE(FirstPictureShown());
    EXPECT_EQ(Screen()->LoadingSprite2->color().a, 1);
    Frames(20);
    EXPECT_TRUE(FirstPictureShown());

    // With game time stopped, 60 more frames (1.2 s) must not turn the picture, though 20 frames
    // were enough before.
    Engine::Time::timeScale = 0;
    Frames(60);
    EXPECT_TRUE(FirstPictureShown());
    Engine::Time::timeScale = 1;
}

TEST_F(LoadingScreenTest, TheStartUpChainEndsByClosingTheLoadingScreenThenKeepsTheVersion) {
    StartGame();
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey("zuv_app_version"));
    Engine::Time::timeScale = 0;  // the fade runs on real time
    FinishStartUp();
    EXPECT_EQ(Engine::Preferences::Shared().GetString("zuv_app_version"), "2.0.0");
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "enable RateUsPanel"));
    // The fade is still under way after 45 frames (0.9 s) and has ended, with the screen
    // destroyed, 10 frames later.
    Frames(45);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_LT(Screen()->Content->alpha(), 1);
    Frames(10);
    EXPECT_EQ(Screen(), nullptr);
    Engine::Time::timeScale = 1;
}

TEST_F(LoadingScreenTest, AnUpdatedPlayerIsOfferedTheRateUsPrompt) {
    // An older stored version is what makes this start an update; without one, as in the test
    // above, no prompt is logged.
    Engine::Preferences::Shared().SetString("zuv_app_version", "1.9.0");
    StartGame();
    FinishStartUp();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "enable RateUsPanel"));
    EXPECT_EQ(Engine::Preferences::Shared().GetString("zuv_app_version"), "2.0.0");
}

TEST_F(LoadingScreenTest, LoadingIndicatorGoesOnWithTheDotCountWhereItStopped) {
    StartGame();
    FinishStartUp();
    ZUV::Views::LoadingTextView* indicator = Manager()->LoadingTextView.Get();
    const std::string word = ZUV::Views::LoadingTextView::LoadingWord(CommonUIFunction::GetLanguage());
    Manager()->ShowLoadingText(true);
    EXPECT_TRUE(indicator->IsShowing());
    EXPECT_EQ(indicator->LoadingText->text(), word + ".");
    EXPECT_EQ(Manager()->DisplayPanelList().size(), 1u);
    Frames(25);
    EXPECT_EQ(indicator->LoadingText->text(), word + "..");
    Manager()->ShowLoadingText(false);
    EXPECT_FALSE(Manager()->HasDisplayPanel());
    // A hidden indicator must not count. Two steps in this second would lead from two dots over
    // three to one, and showing it again would then give two dots instead of three.
    Frames(50);
    Manager()->ShowLoadingText(true);
    EXPECT_EQ(indicator->LoadingText->text(), word + "...");
}

TEST_F(LoadingScreenTest, LoadingIndicatorInitialisedAgainKeepsOneStepEveryHalfSecond) {
    StartGame();
    FinishStartUp();
    ZUV::Views::LoadingTextView* indicator = Manager()->LoadingTextView.Get();
    const std::string word = ZUV::Views::LoadingTextView::LoadingWord(CommonUIFunction::GetLanguage());
    Manager()->ShowLoadingText(true);
    // Init takes a step at once, from one dot to two. If the earlier timer kept running beside the
    // new one, the next half second would bring two steps and end at one dot instead of three.
    indicator->Init();
    EXPECT_EQ(indicator->LoadingText->text(), word + "..");
    Frames(25);
    EXPECT_EQ(indicator->LoadingText->text(), word + "...");
    Frames(25);
    EXPECT_EQ(indicator->LoadingText->text(), word + ".");
}

}  // namespace
