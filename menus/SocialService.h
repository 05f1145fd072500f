#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class IGameService;
}

namespace ZUV::Services {

// The game's one bridge to the platform's game service. It remembers whether the last sign-in
// succeeded, so that start-up signs in only while the player has not declined or signed out.
class SocialService {
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* isInitedKey = "is_inited_social";

    explicit SocialService(std::shared_ptr<Engine::IGameService> platform);

    // The local player is signed in through this service.
    bool Inited = false;

    Engine::IGameService& Platform() { return *platform_; }

    // `cb` gets the outcome; a second call while a sign-in runs replaces the waiting one.
    void Init(Callback cb);
    void ProcessAuthentication(bool success);
    void ProcessLoadedAchievements(const std::vector<std::string>& achievements);
    // `cb` runs when the platform's screen closes, after a sign-out made there is taken over.
    void ShowAchievements(std::function<void()> cb);
    // True only when the platform confirmed the report within this call.
    bool ReportAchievementProgress(const std::string& achievementId, float value);
    void ShowLeaderBoard();
    void ReportLeaderBoardScore(const std::string& leaderboardId, std::int64_t score);
    void CheckHighScore(bool result);
    void SignOut();
    bool CanInitAtBegin() const;

private:
    void StoreInited(int value);

    std::shared_ptr<Engine::IGameService> platform_;
    Callback _initCB;
    bool _reportSuccess = false;
    // Lets an answer that comes after this service is gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ZUV::Services
