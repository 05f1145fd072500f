#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class GraphMethod { Get, Post, Delete };

// An answer of the social network: the error text (empty on success) and the reply's raw JSON
// text. A dialog's answer also says whether the player cancelled it.
struct SocialResult {
    std::string error;
    std::string rawText;
    bool cancelled = false;
};

// The app-request dialog: the player picks friends to invite.
struct SocialAppRequest {
    std::string message;
    std::vector<std::string> filters;
    int maxRecipients = 0;
    std::string data;
    std::string title;
};

// The social network's client library. Every answer comes on the main thread, in a frame after
// the call that asked for it.
class ISocialNetworkSdk {
public:
    using Answer = std::function<void(const SocialResult&)>;

    virtual ~ISocialNetworkSdk() = default;

    virtual void Init(std::function<void()> initComplete, std::function<void(bool)> hideGame) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Answer answer) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    // `query` is a path with its query, such as "/me?fields=id".
    virtual void Graph(const std::string& query, GraphMethod method, Answer answer) = 0;
    virtual void AppRequest(const SocialAppRequest& request, Answer answer) = 0;
    virtual void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                           Answer answer) = 0;
    virtual std::string AccessTokenUserId() const = 0;
    virtual std::string CurrentProfileUserId() const = 0;
    virtual std::string AppId() const = 0;

    // The platform's client: the offline one unless another was installed.
    static std::shared_ptr<ISocialNetworkSdk> Current();
    // Null installs the offline client again.
    static void Use(std::shared_ptr<ISocialNetworkSdk> sdk);
};

// No social network is reachable: initialisation succeeds, every login and request fails.
class OfflineSocialNetworkSdk final : public ISocialNetworkSdk {
public:
    void Init(std::function<void()> initComplete, std::function<void(bool)> hideGame) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Answer answer) override;
    bool IsLoggedIn() const override { return false; }
    void LogOut() override {}
    void Graph(const std::string& query, GraphMethod method, Answer answer) override;
    void AppRequest(const SocialAppRequest& request, Answer answer) override;
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   Answer answer) override;
    std::string AccessTokenUserId() const override { return {}; }
    std::string CurrentProfileUserId() const override { return {}; }
    std::string AppId() const override { return {}; }

private:
    bool initialized_ = false;
};

// Runs `answer` with `result` in a later frame.
void AnswerLater(const ISocialNetworkSdk::Answer& answer, SocialResult result);

}  // namespace Engine
