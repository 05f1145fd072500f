#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/SocialNetworkSdk.h"

namespace ZuvTest {

// The social network for tests: scripted login, ids, dialog and graph answers, each delivered in
// a later frame as the real library does. The login outlives a restart, like a stored token.
class ScriptedSocialSdk final : public Engine::ISocialNetworkSdk {
public:
    bool loginSucceeds = true;
    std::string userId = "1001";
    std::string name = "Ada";
    std::string email = "ada@example.com";
    std::string appId = "4242";
    // Answers of the next invite dialogs, in order; without one the player cancels.
    std::deque<Engine::SocialResult> dialogAnswers;
    // By query prefix, the first that matches; "/me?" answers the profile unless scripted.
    std::vector<std::pair<std::string, Engine::SocialResult>> graphAnswers;

    struct Query {
        std::string query;
        Engine::GraphMethod method;
    };
    std::vector<Query> queries;
    std::vector<Engine::SocialAppRequest> dialogs;
    int logins = 0;

    // An invite dialog in which the player sends request `requestId` to `friends` ("a,b").
    void SendInvites(const std::string& requestId, const std::string& friends) {
        dialogAnswers.push_back({"", R"({"request":")" + requestId + R"(","to":")" + friends + R"("})", false});
    }
    // The graph's answer to the invite check: the entries it still knows, each pending.
    void Pending(const std::vector<std::string>& entries) {
        std::string object = "{";
        for (const std::string& entry : entries)
            object += (object.size() > 1 ? "," : "") + ("\"" + entry + "\":{\"id\":\"" + entry + "\"}");
        graphAnswers.emplace_back("/?ids=", Engine::SocialResult{"", object + "}", false});
    }
    const Engine::SocialResult* Scripted(const std::string& query) const {
        for (const auto& [prefix, result] : graphAnswers)
            if (query.rfind(prefix, 0) == 0) return &result;
        return nullptr;
    }

    void Init(std::function<void()> initComplete, std::function<void(bool)>) override {
        initialized_ = true;
        Engine::AnswerLater([initComplete](const Engine::SocialResult&) { initComplete(); }, {});
    }
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>&, Answer answer) override {
        ++logins;
        Engine::AnswerLater(
            [this, answer](const Engine::SocialResult& result) {
                loggedIn_ = loginSucceeds;
                answer(result);
            },
            {loginSucceeds ? "" : "refused", loginSucceeds ? "{}" : R"({"error":"refused"})", !loginSucceeds});
    }
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogOut() override { loggedIn_ = false; }
    void Graph(const std::string& query, Engine::GraphMethod method, Answer answer) override {
        queries.push_back({query, method});
        if (const Engine::SocialResult* scripted = Scripted(query)) return Engine::AnswerLater(answer, *scripted);
        if (query.rfind("/me?", 0) == 0)
            return Engine::AnswerLater(answer, {"", R"({"id":")" + userId + R"(","name":")" + name + R"(","email":")" +
                                                        email + R"(","picture":{"data":{"url":"https://pic"}}})"});
        Engine::AnswerLater(answer, {"", "{}"});
    }
    void AppRequest(const Engine::SocialAppRequest& request, Answer answer) override {
        dialogs.push_back(request);
        Engine::SocialResult result{"", "{}", true};
        if (!dialogAnswers.empty()) {
            result = dialogAnswers.front();
            dialogAnswers.pop_front();
        }
        Engine::AnswerLater(answer, result);
    }
    void ShareLink(const std::string&, const std::string&, const std::string&, Answer answer) override {
        Engine::AnswerLater(answer, {"", "{}", false});
    }
    std::string AccessTokenUserId() const override { return loggedIn_ ? userId : ""; }
    std::string CurrentProfileUserId() const override { return loggedIn_ ? userId : ""; }
    std::string AppId() const override { return appId; }

private:
    bool initialized_ = false;
    bool loggedIn_ = false;
};

}  // namespace ZuvTest
