#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Object.h"
#include "platform/services/GameService.h"
#include "platform/services/LaterFrames.h"

namespace Engine {

class GameObject;

// The game service of a platform without one: a local sign-in, and reports and scores kept in
// "game_service.json" of the data folder. Reports are confirmed inside the call, or in a later
// frame when the settings ask for it; the achievement screen is a plain list with a sign-out.
class LocalGameService final : public IGameService {
public:
    static constexpr const char* kFileName = "game_service.json";
    static constexpr const char* kPanelName = "GameServicePanel";
    static constexpr const char* kSignOutButtonName = "SignOutButton";
    static constexpr const char* kCloseButtonName = "CloseButton";
    static constexpr int kClosed = 0;

    struct Settings {
        bool signIn = true;
        bool confirmLater = false;
    };

    explicit LocalGameService(Settings settings) : settings_(settings) {}

    void Activate() override {}
    void Authenticate(Answer answer, bool silent) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void LoadAchievements(std::function<void(std::vector<std::string>)> loaded) override;
    void ReportProgress(const std::string& achievementId, double progress, Answer answer) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) override;
    void ShowAchievements(std::function<void(int)> closed) override;
    void ShowLeaderboard() override {}
    void SignOut() override { authenticated_ = false; }

    // The achievement screen now open, or none.
    GameObject* Panel() const { return panel_.Get(); }

private:
    // A record kept in the file, confirmed as the settings say.
    void Record(const char* section, const std::string& key, const nlohmann::json& value, Answer answer);
    nlohmann::json Load() const;
    void ClosePanel(const std::function<void(int)>& closed);

    Settings settings_;
    bool authenticated_ = false;
    LaterFrames later_;
    Ref<GameObject> panel_;
};

}  // namespace Engine
