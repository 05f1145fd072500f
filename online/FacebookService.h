#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "online/IFacebookService.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace Engine {
class ISocialNetworkSdk;
struct HttpResponse;
struct SocialResult;
}  // namespace Engine

namespace Tavlek::SocialPlatformService {

// The game's one client of the social network (login, the player's profile, invites) and of the
// backend's save and leaderboard functions. It knows nothing of the game.
class FacebookService final : public Engine::Component, public IFacebookService {
public:
    static constexpr const char* kObjectName = "FacebookService";
    static constexpr const char* Develop = "dev";
    static constexpr const char* AcceptedKey = "fbAcceptedKey";
    static constexpr const char* RequestKey = "fbRequestKey";
    static constexpr double kGetSaveTimeout = 5;
    static constexpr double kSubmitScoreTimeout = 15;
    static constexpr double kGetRankTimeout = 20;

    using FBRankInfo = SocialPlatformService::FBRankInfo;

    // Settings of the scene object.
    std::string Version = "1_0_0";
    bool IsDev = true;
    // The backend's function gateway, ending in "/fbFunction"; empty: no backend.
    std::string FBApiLink;
    // The social network's graph host, for the public picture address of a user id.
    std::string GraphHost = "https://graph.social.example.com";

    // An id of the social network or of one of its requests: 1 to 64 letters, digits, '.' or
    // '-'. Nothing else is ever put into a query, a preference or a request to the backend.
    static bool IsValidId(const std::string& id);

    void Init(const std::string& gameCode, std::function<void(bool)> cb) override;
    void Login(std::function<void(bool)> cb) override;
    void Logout(std::function<void(bool)> cb) override;
    bool IsLoggedIn() const override;
    SocialPlatform GetSocialPlatform() const override { return SocialPlatform::Facebook; }

    void SharePost(const std::string& link, std::function<void(bool)> cb) override;
    void FBSave(const std::string& dataString, SaveCallback cb) override;
    void FBGetSave(GetSaveCallback cb) override;
    void GetRank(int leaderboardId, int startRank, int endRank, int userCount, RankCallback cb) override;
    void SubmitScore(std::int64_t score, int leaderboardId, std::function<void(bool)> cb) override;
    void InviteFriend(const std::string& title, const std::string& message, std::function<void(bool)> cb) override;
    int AcceptedInviteCount() override { return static_cast<int>(AcceptInviteIdSet().size()); }
    void ResetInviteData() override;
    void CheckInviteSuccess(std::function<void()> cb) override;
    std::string GetFBId() override { return FbId(); }
    void SetUseNormalFlow(bool useNormalFlow) override { _useNormalFlow = useNormalFlow; }

    const std::string& FbId();
    const std::optional<std::string>& Email() const { return _email; }
    const std::optional<std::string>& Name() const { return _name; }
    const std::string& ProfileUrl() const { return _profileUrl; }
    const std::string& GameCode() const { return _gameCode; }

    void AcceptInviteByOther();
    void HandleInvitedRequest();

    std::set<std::string>& RequestIdSet();
    std::set<std::string>& AcceptInviteIdSet();
    static std::string GetIdsString(const std::set<std::string>& set);
    void SaveRequestIds();
    void SaveAcceptIds();

    const std::string& FbSavePath();
    const std::string& FbGetSavePath();
    const std::string& FbSubmitScorePath();
    const std::string& FbGetRankPath();

    // The reply decoders: every reply they cannot read is a failure.
    static void DecodeSaveMessage(const std::string& text, bool& success, std::int64_t& updatedTime);
    static void DecodeGetSaveMessage(const std::string& text, bool& success, std::optional<std::string>& resultDataStr,
                                     std::int64_t& updatedTime);
    // The rows of a rank reply; false when it cannot be read.
    static bool DecodeRankMessage(const std::string& text, RankList& top, RankList& current, std::int32_t& currentRank);
    // {"data": S}, S the inner request's JSON text.
    static std::string Envelope(const nlohmann::ordered_json& inner);

private:
    Engine::ISocialNetworkSdk& Sdk() const;
    std::string Stage() const { return IsDev ? Develop : Version; }
    const std::string& Path(std::optional<std::string>& field, const char* function);
    void InitCallback();
    Engine::Routine FinishLogout();
    void AuthCallback(const Engine::SocialResult& result);
    void OnLoggedIn();
    void GetUserInfoFromFB();
    void OnUserInfo(const Engine::SocialResult& result);
    void OnInviteSent(const Engine::SocialResult& result, const std::function<void(bool)>& cb);
    void OnInviteCheck(const Engine::SocialResult& result);
    void OnAppRequests(const Engine::SocialResult& result);
    static std::set<std::string> LoadIds(const char* key, bool entries);
    // The inner request's first members: the game code and the platform.
    nlohmann::ordered_json RequestHead() const;
    void Post(const std::string& url, const nlohmann::ordered_json& inner, std::optional<double> timeout,
              std::function<void(const Engine::HttpResponse&)> ended);
    static void LogRequestEnd(const Engine::HttpResponse& response, bool logTimeouts);

    mutable std::shared_ptr<Engine::ISocialNetworkSdk> _sdk;
    std::optional<std::string> _fbSavePath, _fbGetSavePath, _fbSubmitScorePath, _fbGetRankPath;
    std::string _platform;
    std::string _gameCode;
    bool _useNormalFlow = true;
    std::function<void(bool)> _initCB, _loginCB, _logoutCB;
    std::optional<std::set<std::string>> _acceptInviteIdSet, _requestIdSet;
    std::string _fbId;
    std::optional<std::string> _email, _name;
    std::string _profileUrl = "https://graph.social.example.com/default/picture";
};

}  // namespace Tavlek::SocialPlatformService
