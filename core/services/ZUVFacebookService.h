#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Object.h"

class AppsFlyerService;

namespace Tavlek::SocialPlatformService {
class FacebookService;
}

namespace ZUV::Services {

class CloudService;
class FBSaveDataInfo;
class UserService;

// The game's side of the social network: the login-state preferences, the silent re-login, the
// upload of the whole save to the backend and its fetch, and invites. Screens and rules reach the
// social network only through it. Defined with the online services.
class ZUVFacebookService : public std::enable_shared_from_this<ZUVFacebookService> {
public:
    static constexpr const char* FBHadLoginedKey = "FBHadLogined";
    static constexpr const char* HasSaveToRestoreKey = "HasSaveToRestoreKey";
    static constexpr const char* GameCode = "zuv";

    using Component = Tavlek::SocialPlatformService::FacebookService;
    using GetDataCallback = std::function<void(bool, std::shared_ptr<FBSaveDataInfo>)>;

    void Init(Component* facebookService, std::function<void(bool)> cb);
    void Login(std::function<void(bool)> cb);
    void Logout(std::function<void(bool)> cb);
    bool IsLoggedIn() const;
    bool IsFBHadLogined() const;
    void SetHadLogined(bool hadLogined);
    bool HasSaveToRestore() const;
    void SetHasSaveToRestore(bool hasSave);
    // Logs "IsFBHadLogined: " and "IsLoggedIn: " with the two flags.
    void LogLoginState() const;

    // Uploads the whole save; cb(success). Nothing while logged out or while a fetched save waits
    // for the player's choice.
    void SaveData(std::function<void(bool)> cb);
    // cb(success, the backend's save or none).
    void GetData(GetDataCallback cb);

    void InviteFriend(const std::string& title, const std::string& message, std::function<void(bool)> cb);
    void SharePost(const std::string& link, std::function<void(bool)> cb);
    void CheckInviteSuccess(std::function<void()> cb);
    int AcceptedInviteCount() const;
    void ResetInvite();
    std::string GetFbId() const;

private:
    Component* FacebookComponent() const { return _facebookService.Get(); }
    std::shared_ptr<Services::UserService> UserService();
    std::shared_ptr<Services::CloudService> CloudService();
    ::AppsFlyerService* Attribution();
    // The whole save, built while the database file is closed.
    std::shared_ptr<FBSaveDataInfo> BuildSave();

    Engine::Ref<Component> _facebookService;
    std::shared_ptr<Services::CloudService> _CloudService;
    Engine::Ref<::AppsFlyerService> _attribution;
};

}  // namespace ZUV::Services
