/*
 * Signs the player in and out of the platform's game service and hands it achievements and scores.
 * Init asks for a sign-in; the answer arrives in ProcessAuthentication, which sets Inited, stores
 * the outcome in the preferences and then tells the waiting caller. CanInitAtBegin reads that
 * stored outcome on a later start. The callbacks given to the platform hold a weak pointer to
 * alive_ and test it before they touch the service.
 */
#include "menus/SocialService.h"

#include <exception>
#include <utility>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/GameService.h"

namespace ZUV::Services {

SocialService::SocialService(std::shared_ptr<Engine::IGameService> platform) : platform_(std::move(platform)) {
    Engine::Log::Info("try login google play.");
    platform_->Activate();
}

void SocialService::Init(Callback cb) {
    Engine::Log::Info("attempt to log in game center/google play services");
    if (Inited) {
        // Already signed in: the caller gets its answer at once, before Init returns, and the
        // platform is not asked again.
        if (cb) cb(true);
        return;
    }
    _initCB = std::move(cb);
    platform_->Authenticate(
        [this, alive = std::weak_ptr<bool>(alive_)](bool success) {
            if (alive.lock()) ProcessAuthentication(success);
        },
        false);
}

// A failed sign-in leaves `Inited` as it was.
void SocialService::ProcessAuthentication(bool success) {
    if (success) {
        Engine::Log::Info("Authenticated, checking achievements");
        Inited = true;
        StoreInited(1);
        // The list is fetched just for the log, and the caller waiting on the sign-in is not held
        // up for it.
        platform_->LoadAchievements([this, alive = std::weak_ptr<bool>(alive_)](std::vector<std::string> loaded) {
            if (alive.lock()) ProcessLoadedAchievements(loaded);
        });
    } else {
        StoreInited(0);
        Engine::Log::Info("Failed to authenticate");
    }
    if (!_initCB) return;
    // The callback is taken out and the member cleared before the call, so a callback that calls
    // Init again can leave a new one waiting without having it wiped here.
    auto cb = std::move(_initCB);
    _initCB = nullptr;
    cb(success);
}

void SocialService::ProcessLoadedAchievements(const std::vector<std::string>& achievements) {
    if (achievements.empty()) Engine::Log::Info("Error: no achievements found");
    else Engine::Log::Info("Got " + std::to_string(achievements.size()) + " achievements");
}

void SocialService::ShowAchievements(std::function<void()> cb) {
    platform_->ShowAchievements([this, alive = std::weak_ptr<bool>(alive_), cb = std::move(cb)](int) {
        if (!alive.lock()) return;
        // The status code is ignored; asking the platform afterwards is what reveals a sign-out
        // made on its screen, and SignOut then brings Inited and the stored flag into line.
        if (!platform_->IsAuthenticated()) SignOut();
        if (cb) cb();
    });
}

bool SocialService::ReportAchievementProgress(const std::string& achievementId, float value) {
    // Reset first, or the success of an earlier report would be returned for this one. An answer
    // that arrives after the return still updates the field and the log, but the caller has
    // already got false.
    _reportSuccess = false;
    try {
        platform_->ReportProgress(achievementId, value,
                                  [this, alive = std::weak_ptr<bool>(alive_), achievementId](bool success) {
                                      if (!alive.lock()) return;
                                      _reportSuccess = success;
                                      Engine::Log::Info(success ? "Successfully reported achievement progress for " +
                                                                      achievementId
                                                                : "Failed to report achievement " + achievementId);
                                  });
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("exception: ") + error.what());
        return false;
    }
    return _reportSuccess;
}

void SocialService::ShowLeaderBoard() { platform_->ShowLeaderboard(); }

void SocialService::ReportLeaderBoardScore(const std::string& leaderboardId, std::int64_t score) {
    platform_->ReportScore(score, leaderboardId, [this, alive = std::weak_ptr<bool>(alive_)](bool result) {
        if (alive.lock()) CheckHighScore(result);
    });
}

void SocialService::CheckHighScore(bool result) {
    Engine::Log::Info(result ? "score submission successful" : "score submission failed");
}

void SocialService::SignOut() {
    Inited = false;
    StoreInited(0);
    platform_->SignOut();
}

bool SocialService::CanInitAtBegin() const {
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    // With no key stored, as on a first run, the answer is true. A stored 1 also gives true, and a
    // stored 0, left by a failed sign-in or a sign-out, gives false.
    return !preferences.HasKey(isInitedKey) || preferences.GetInt(isInitedKey) > 0;
}

void SocialService::StoreInited(int value) {
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    preferences.SetInt(isInitedKey, value);
    preferences.Save();
}

}  // namespace ZUV::Services
