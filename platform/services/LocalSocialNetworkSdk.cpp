/*
 * Answers social network calls from one configured account, with no network access. Logging in
 * sets a flag that Graph and AppRequest check first, and results go out through AnswerLater in a
 * later frame. Invites made by AppRequest are not stored: a caller asks about them by id, and
 * PendingInvites works out the reply from the friends' settings.
 */
#include "platform/services/LocalSocialNetworkSdk.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/WallClock.h"

namespace Engine {

namespace {

constexpr const char* kIdsQuery = "/?ids=";

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

void LocalSocialNetworkSdk::Init(std::function<void()> initComplete, std::function<void(bool)>) {
    // Already true when the callback runs a frame later.
    initialized_ = true;
    if (initComplete) Application::Post(std::move(initComplete));
}

void LocalSocialNetworkSdk::LogInWithReadPermissions(const std::vector<std::string>&, Answer answer) {
    loggedIn_ = true;
    AnswerLater(answer, {"", nlohmann::json{{"user_id", account_.id}}.dump(), false});
}

void LocalSocialNetworkSdk::Graph(const std::string& query, GraphMethod method, Answer answer) {
    if (!loggedIn_) return AnswerLater(answer, {"not logged in", "{}", false});
    // Paths are matched by prefix before the Delete case below, which answers success for whatever
    // path is left.
    if (StartsWith(query, "/me?"))
        return AnswerLater(answer, {"", nlohmann::json{{"id", account_.id}, {"name", account_.name}, {"email", account_.email}}.dump()});
    if (StartsWith(query, "/me/apprequests")) return AnswerLater(answer, {"", R"({"data":[]})"});
    if (StartsWith(query, kIdsQuery) && method == GraphMethod::Post) {
        // In "/?ids=a_b,c_d&x" the '&' is at 13 and the prefix is 6 long, so 7 characters are
        // taken. Without an '&' the count is huge and substr stops at the end of the text.
        const std::string ids = query.substr(std::string(kIdsQuery).size(), query.find('&') - std::string(kIdsQuery).size());
        return AnswerLater(answer, {"", PendingInvites(ids)});
    }
    if (method == GraphMethod::Delete) return AnswerLater(answer, {"", R"({"success":true})"});
    AnswerLater(answer, {"unknown query", "{}"});
}

std::string LocalSocialNetworkSdk::PendingInvites(const std::string& ids) const {
    nlohmann::json pending = nlohmann::json::object();
    std::size_t start = 0;
    while (start <= ids.size()) {
        const std::size_t end = std::min(ids.find(',', start), ids.size());
        const std::string entry = ids.substr(start, end - start);
        const std::size_t separator = entry.find('_');
        // An entry is request id, '_', friend id. With f1 accepting and f2 not, "r1_f1,r1_f2"
        // leaves only "r1_f2" pending. Empty entries are skipped, and an entry without '_' stays
        // pending.
        if (!entry.empty() && (separator == std::string::npos || !Accepts(entry.substr(separator + 1))))
            pending[entry] = {{"id", entry}};
        start = end + 1;
    }
    return pending.dump();
}

bool LocalSocialNetworkSdk::Accepts(const std::string& friendId) const {
    // An id that is not among the friends counts as not accepting.
    return std::ranges::any_of(account_.friends, [&](const auto& buddy) { return buddy.id == friendId && buddy.acceptsInvites; });
}

void LocalSocialNetworkSdk::AppRequest(const SocialAppRequest& request, Answer answer) {
    // With nobody to invite, the dialog reads as cancelled, not as an error.
    if (!loggedIn_ || account_.friends.empty()) return AnswerLater(answer, {"", "{}", true});
    std::string to;
    // A limit of 0 or less becomes 1 before the cast, which would turn a negative into a huge
    // count. Three friends with a limit of 2 give the first two ids.
    const auto count = std::min<std::size_t>(account_.friends.size(), static_cast<std::size_t>(std::max(request.maxRecipients, 1)));
    for (std::size_t i = 0; i < count; ++i) to += (to.empty() ? "" : ",") + account_.friends[i].id;
    // Unique across runs: the second of the request and its number in this run.
    const std::string requestId = std::to_string(WallClock::NowUnix()) + std::to_string(++requests_);
    AnswerLater(answer, {"", nlohmann::json{{"request", requestId}, {"to", to}}.dump(), false});
}

void LocalSocialNetworkSdk::ShareLink(const std::string&, const std::string&, const std::string&, Answer answer) {
    AnswerLater(answer, {"", "{}", false});
}

}  // namespace Engine
