#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The platform's game service: the local player's sign-in, achievement progress and its screen,
// leaderboard scores and their screen, and sign-out. Answers come on the main thread; a report may
// be confirmed inside the call that sent it or in a later frame.
class IGameService {
public:
    using Answer = std::function<void(bool)>;

    virtual ~IGameService() = default;

    virtual void Activate() = 0;
    virtual void Authenticate(Answer answer, bool silent) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The ids of the achievements the player has on the platform.
    virtual void LoadAchievements(std::function<void(std::vector<std::string>)> loaded) = 0;
    // `progress` in percent.
    virtual void ReportProgress(const std::string& achievementId, double progress, Answer answer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) = 0;
    // `closed` gets the screen's status when the player leaves it.
    virtual void ShowAchievements(std::function<void(int)> closed) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void SignOut() = 0;
};

}  // namespace Engine
