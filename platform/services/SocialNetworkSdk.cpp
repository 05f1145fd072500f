/*
 * Holds the client that the game reaches through Current, and supplies the offline one used until
 * another is installed. The offline client answers its requests with the same error text through
 * AnswerLater, which the local client shares.
 */
#include "platform/services/SocialNetworkSdk.h"

#include "platform/Application.h"

namespace Engine {

namespace {

constexpr const char* kOffline = "the social network cannot be reached";

std::shared_ptr<ISocialNetworkSdk>& CurrentSdk() {
    // Built on first use; the returned reference lets Use swap the instance.
    static std::shared_ptr<ISocialNetworkSdk> sdk = std::make_shared<OfflineSocialNetworkSdk>();
    return sdk;
}

}  // namespace

std::shared_ptr<ISocialNetworkSdk> ISocialNetworkSdk::Current() { return CurrentSdk(); }

void ISocialNetworkSdk::Use(std::shared_ptr<ISocialNetworkSdk> sdk) {
    CurrentSdk() = sdk ? std::move(sdk) : std::make_shared<OfflineSocialNetworkSdk>();
}

void AnswerLater(const ISocialNetworkSdk::Answer& answer, SocialResult result) {
    // Without a callback nothing is posted. Otherwise answer and result are copied into the work,
    // so it does not depend on the client still existing.
    if (!answer) return;
    Application::Post([answer, result = std::move(result)] { answer(result); });
}

void OfflineSocialNetworkSdk::Init(std::function<void()> initComplete, std::function<void(bool)>) {
    initialized_ = true;
    if (initComplete) Application::Post(std::move(initComplete));
}

void OfflineSocialNetworkSdk::LogInWithReadPermissions(const std::vector<std::string>&, Answer answer) {
    AnswerLater(answer, {kOffline, "{\"error\":\"offline\"}", false});
}

void OfflineSocialNetworkSdk::Graph(const std::string&, GraphMethod, Answer answer) {
    // The raw text is empty, which is not valid JSON, so check the error before parsing.
    AnswerLater(answer, {kOffline, {}, false});
}

void OfflineSocialNetworkSdk::AppRequest(const SocialAppRequest&, Answer answer) {
    // The two dialogs also report themselves as cancelled, unlike login and Graph.
    AnswerLater(answer, {kOffline, {}, true});
}

void OfflineSocialNetworkSdk::ShareLink(const std::string&, const std::string&, const std::string&, Answer answer) {
    AnswerLater(answer, {kOffline, {}, true});
}

}  // namespace Engine
