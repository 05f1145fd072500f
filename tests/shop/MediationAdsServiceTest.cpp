/*
 * Runs the mediation ads service against a scripted library, so that set-up, retries and answers
 * need no real video. The fixture has already called Init and reported the library as ready, so a
 * test begins with one load on record. From there the tests raise the library's events by hand and
 * compare the loads made and the answers given to PlayAd. The disabled service is checked last, as
 * it answers without a library.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/services/RewardedAds.h"
#include "shop/DisabledAdsService.h"
#include "shop/MediationAdsService.h"
#include "tests/support/EngineFixture.h"

namespace {

using Tavlek::AdsService::MediationAdsService;

// A mediation library the test drives: it records the calls and raises the events it is told to.
class ScriptedRewardedAds final : public Engine::IRewardedAds {
public:
    void SetHasUserConsent(bool consent) override { calls.push_back(std::string("consent ") + (consent ? "1" : "0")); }
    void SetIsAgeRestrictedUser(bool restricted) override {
        calls.push_back(std::string("age restricted ") + (restricted ? "1" : "0"));
    }
    void SetDoNotSell(bool doNotSell) override { calls.push_back(std::string("do not sell ") + (doNotSell ? "1" : "0")); }
    void SetVerboseLogging(bool verbose) override { calls.push_back(std::string("verbose ") + (verbose ? "1" : "0")); }
    void SetSdkKey(const std::string& key) override { calls.push_back("key " + key); }
    void Initialize() override { calls.push_back("initialize"); }
    // The unscaled time is kept beside the call because the retry test measures its waits from it.
    void LoadRewardedAd(const std::string& unit) override { loads.push_back(Engine::Time::unscaledTime), calls.push_back("load " + unit); }
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    void ShowRewardedAd(const std::string& unit) override { calls.push_back("show " + unit); }

    bool ready = false;
    std::vector<std::string> calls;
    std::vector<double> loads;
};

class MediationAdsServiceTest : public ZuvTest::EngineFixture {
protected:
    MediationAdsServiceTest() {
        ads = Engine::GameObject::Create("Ads")->AddComponent<MediationAdsService>();
        // The library has to be in place before Init, which configures it at once. The first load
        // waits for SdkInitialized, raised at the end.
        ads->SetLibrary(library);
        Tavlek::AdsService::MediationAdsConfig config;
        config.sdkKey = "key-1";
        config.rewardedAdUnitId = "unit-1";
        config.isDebug = true;
        ads->Init(config, true);
        library->SdkInitialized.Invoke();
    }
    void Play() {
        ads->PlayAd("", [this](bool rewarded) { answers.push_back(rewarded); });
    }

    // Exists before the constructor body hands it over, and the test's own reference keeps it
    // alive after the service is destroyed.
    std::shared_ptr<ScriptedRewardedAds> library = std::make_shared<ScriptedRewardedAds>();
    MediationAdsService* ads = nullptr;
    std::vector<bool> answers;
};

TEST_F(MediationAdsServiceTest, InitSetsTheLibraryUpOnceAndLoadsWhenItIsReady) {
    EXPECT_EQ(library->calls, (std::vector<std::string>{"consent 0", "age restricted 0", "do not sell 1", "verbose 1",
                                                       "key key-1", "initialize", "load unit-1"}));
    // This Init brings an empty config; had it been applied, further calls would follow the seven
    // from the set-up.
    ads->Init(Tavlek::AdsService::MediationAdsConfig{}, true);
    EXPECT_EQ(library->calls.size(), 7u) << "a second Init does nothing";
}

TEST_F(MediationAdsServiceTest, FailedLoadsRetryAfterAGrowingWaitAndASuccessStartsOver) {
    std::vector<double> waits;
    for (int failure = 0; failure < 7; ++failure) {
        const double failedAt = Now();
        library->RewardedAdLoadFailed.Invoke("unit-1", 204);
        // Counted after the failure is raised, so only a load made in a later frame ends the wait.
        const std::size_t before = library->loads.size();
        while (library->loads.size() == before) Frame();
        waits.push_back(library->loads.back() - failedAt);
    }
    // The wait doubles with each failure, 2 to the power of the attempt, up to 64: the seventh
    // would be 128 but stays at 64. The tolerance is there because a load can start only when a
    // frame runs.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 0.03) << "failure " << i + 1;
    library->RewardedAdLoaded.Invoke("unit-1");
    EXPECT_EQ(ads->RewardedRetryAttempt(), 0);
    EXPECT_EQ(MediationAdsService::RetryDelay(1), 2);
}

TEST_F(MediationAdsServiceTest, EveryPlayIsAnsweredExactlyOnce) {
    struct Case {
        const char* name;
        bool ready;
        std::vector<const char*> events;
        std::vector<bool> answers;
        std::size_t reloads;
    } cases[] = {
        {"reward, then close", true, {"reward", "hidden"}, {true}, 1},
        {"close without a reward", true, {"hidden"}, {false}, 1},
        {"failed to display", true, {"failed"}, {false}, 1},
        {"no video ready", false, {}, {false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        library->ready = c.ready;
        // The set-up and the earlier cases have loaded too, so only the difference belongs to this
        // play.
        const std::size_t loads = library->loads.size();
        Play();
        // The copy into a std::string makes the comparisons below compare text; on the table's
        // const char* they would compare pointers.
        for (const std::string event : c.events) {
            if (event == "reward") library->RewardedAdReceivedReward.Invoke("unit-1");
            if (event == "hidden") library->RewardedAdHidden.Invoke("unit-1");
            if (event == "failed") library->RewardedAdFailedToDisplay.Invoke("unit-1", 1);
        }
        // The whole list is compared: in the first case the close must not add a false after the
        // reward's true. It still brings the one reload.
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(library->loads.size() - loads, c.reloads);
    }
}

TEST_F(MediationAdsServiceTest, ADestroyedServiceHearsNoMoreOfTheLibrary) {
    Engine::DestroyImmediate(ads->gameObject());
    // The library outlives the service here, so a handler left behind would run on a destroyed
    // component.
    EXPECT_TRUE(library->SdkInitialized.Empty());
    EXPECT_TRUE(library->RewardedAdHidden.Empty());
    EXPECT_TRUE(library->RewardedAdReceivedReward.Empty());
}

TEST_F(MediationAdsServiceTest, TheDisabledServiceHasNoVideoAndRewardsAPlayAtOnce) {
    auto* disabled = Engine::GameObject::Create("Disabled")->AddComponent<Tavlek::AdsService::DisabledAdsService>();
    disabled->Init(Tavlek::AdsService::MediationAdsConfig{}, true);
    EXPECT_FALSE(disabled->HasAds("zone"));
    bool rewarded = false;
    // Although HasAds says no, a play is answered with true before the call returns; no frame is
    // run in between.
    disabled->PlayAd("zone", [&](bool answer) { rewarded = answer; });
    EXPECT_TRUE(rewarded);
    // A play without a callback has to be accepted as well.
    disabled->PlayAd("zone", nullptr);
}

}  // namespace
