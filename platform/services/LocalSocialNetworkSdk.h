#pragma once
#include <string>
#include <vector>

#include "platform/services/SocialNetworkSdk.h"

namespace Engine {

// An account of the social network written into the settings, with its friends.
struct LocalSocialAccount {
    struct Friend {
        std::string id;
        std::string name;
        // The friend takes up every invite at once.
        bool acceptsInvites = false;
    };
    std::string id;
    std::string name;
    std::string email;
    std::vector<Friend> friends;
};

// The social network of a desktop without one: logs in as the configured account, and its invite
// dialog sends every friend of that account an invite.
class LocalSocialNetworkSdk final : public ISocialNetworkSdk {
public:
    explicit LocalSocialNetworkSdk(LocalSocialAccount account) : account_(std::move(account)) {}

    void Init(std::function<void()> initComplete, std::function<void(bool)> hideGame) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Answer answer) override;
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogOut() override { loggedIn_ = false; }
    void Graph(const std::string& query, GraphMethod method, Answer answer) override;
    void AppRequest(const SocialAppRequest& request, Answer answer) override;
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   Answer answer) override;
    std::string AccessTokenUserId() const override { return loggedIn_ ? account_.id : std::string(); }
    std::string CurrentProfileUserId() const override { return AccessTokenUserId(); }
    std::string AppId() const override { return "local"; }

private:
    // The invites of "/?ids=a_b,c_d" that are still pending, as the graph lists them.
    std::string PendingInvites(const std::string& ids) const;
    bool Accepts(const std::string& friendId) const;

    LocalSocialAccount account_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    int requests_ = 0;
};

}  // namespace Engine
