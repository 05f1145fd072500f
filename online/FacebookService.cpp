/*
 * Runs the player's session with the social network through the platform SDK: start-up, login and
 * logout, profile data, invites and link sharing. Init comes first, and a successful login fetches
 * the profile and then settles invites sent and received. The handlers of SDK answers are reached
 * through a Ref to the component that is tested first. Sent and accepted invites live in two sets,
 * loaded from the preferences on first use and written back when they change. Ids from answers and
 * preferences pass IsValidId before they are kept or put into a query.
 */
#include "online/FacebookService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/SocialNetworkSdk.h"

namespace Tavlek::SocialPlatformService {

namespace {

using json = nlohmann::json;

constexpr const char* kUserInfoQuery = "/me?fields=id,name,email,picture";
constexpr const char* kNonUsersFilter = "app_non_users";
constexpr int kMaxRecipients = 50;

// Does not throw: text that is no JSON gives a discarded value, which is no object, so Member
// finds nothing in it.
json Parse(const std::string& text) { return json::parse(text, nullptr, false); }

// The pointer leads into the given object and is good only while that object lives.
const json* Member(const json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// A value as text: a string as it stands, anything else as its JSON text.
std::string TextForm(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. For
// the last piece end is npos, and substr cuts the oversized length at the end of the text.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

// A pending invite: ids joined by '_'.
bool IsValidEntry(const std::string& entry) {
    // "77_5" passes; "77_" does not, because its second piece is empty and an empty id is refused.
    const std::vector<std::string> pieces = Split(entry, '_');
    return std::ranges::all_of(pieces, FacebookService::IsValidId);
}

bool HasIdMember(const json& object, const char* name, const std::string& id) {
    const json* inner = Member(object, name);
    const json* value = inner ? Member(*inner, "id") : nullptr;
    return value && value->is_string() && value->get<std::string>() == id;
}

}  // namespace

// The separators '_', ',' and '&' are not among the allowed characters, so an id cannot break up
// an entry, a stored list or a query it is put into.
bool FacebookService::IsValidId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    return std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
    });
}

// Fetched on first use and then kept; _sdk is mutable so that const methods such as IsLoggedIn can
// do this.
Engine::ISocialNetworkSdk& FacebookService::Sdk() const {
    if (!_sdk) _sdk = Engine::ISocialNetworkSdk::Current();
    return *_sdk;
}

void FacebookService::Init(const std::string& gameCode, std::function<void(bool)> cb) {
    // In development "game" becomes "game_dev", and the backend requests carry that code.
    _gameCode = IsDev ? gameCode + "_dev" : gameCode;
    _initCB = nullptr;
    _platform = "android";
    if (!Sdk().IsInitialized()) {
        _initCB = std::move(cb);
        Sdk().Init([self = Engine::Ref<FacebookService>(this)] {
            if (self) self->InitCallback();
        },
                   [](bool) {});
        return;
    }
    Sdk().ActivateApp();
    if (cb) cb(true);
}

void FacebookService::InitCallback() {
    const bool initialized = Sdk().IsInitialized();
    if (initialized) Sdk().ActivateApp();
    if (!_initCB) return;
    // The callback is moved out and the member cleared before the call. A callback that calls Init
    // again thus keeps the one it newly sets, and a second report finds nothing to run.
    auto cb = std::move(_initCB);
    _initCB = nullptr;
    cb(initialized);
    if (!initialized) Engine::Log::Info("FB can't init");
}

// A new call drops a callback still waiting from an earlier login. With a session already open the
// follow-up work starts before cb runs; after a fresh login AuthCallback runs cb first.
void FacebookService::Login(std::function<void(bool)> cb) {
    _loginCB = nullptr;
    if (!IsLoggedIn()) {
        _loginCB = std::move(cb);
        Sdk().LogInWithReadPermissions({"public_profile", "email"},
                                       [self = Engine::Ref<FacebookService>(this)](const Engine::SocialResult& result) {
                                           if (self) self->AuthCallback(result);
                                       });
        return;
    }
    OnLoggedIn();
    if (cb) cb(true);
}

void FacebookService::AuthCallback(const Engine::SocialResult& result) {
    if (!_loginCB) return;
    auto cb = std::move(_loginCB);
    _loginCB = nullptr;
    // Success is read from the SDK's session, not from the result, which serves only for the log.
    const bool loggedIn = IsLoggedIn();
    cb(loggedIn);
    if (loggedIn) OnLoggedIn();
    else Engine::Log::Info(result.rawText.empty() ? result.error : result.rawText);
}

void FacebookService::OnLoggedIn() {
    GetUserInfoFromFB();
    CheckInviteSuccess(nullptr);
    AcceptInviteByOther();
}

bool FacebookService::IsLoggedIn() const { return Sdk().IsLoggedIn(); }

void FacebookService::GetUserInfoFromFB() {
    if (!IsLoggedIn()) return;
    Sdk().Graph(kUserInfoQuery, Engine::GraphMethod::Get,
                [self = Engine::Ref<FacebookService>(this)](const Engine::SocialResult& result) {
                    if (self) self->OnUserInfo(result);
                });
}

void FacebookService::OnUserInfo(const Engine::SocialResult& result) {
    if (!result.error.empty()) {
        Engine::Log::Info("fb get email error:" + result.error);
        return;
    }
    const json answer = Parse(result.rawText);
    // Members missing from the answer leave the earlier email and name as they were.
    if (const json* email = Member(answer, "email")) _email = TextForm(*email);
    if (const json* name = Member(answer, "name")) _name = TextForm(*name);
    const json* picture = Member(answer, "picture");
    const json* data = picture ? Member(*picture, "data") : nullptr;
    const json* url = data ? Member(*data, "url") : nullptr;
    if (!url) return;
    // The url from the answer is only the fallback. With a valid id such as 42 it is replaced by
    // GraphHost + "/42/picture", the public address of that user's picture.
    _profileUrl = TextForm(*url);
    const json* id = Member(answer, "id");
    if (id && IsValidId(TextForm(*id))) _profileUrl = GraphHost + "/" + TextForm(*id) + "/picture";
}

// Read once per session and kept until Logout clears it, so that the next player does not inherit
// it. The flow setting decides whether the access token or the profile supplies the id. The result
// is empty without a login or with an invalid id, and the next call then tries again.
const std::string& FacebookService::FbId() {
    if (_fbId.empty() && IsLoggedIn()) {
        std::string id = _useNormalFlow ? Sdk().AccessTokenUserId() : Sdk().CurrentProfileUserId();
        if (IsValidId(id)) _fbId = std::move(id);
        else Engine::Log::Warning("the social network gave a user id that is no id; it is not used");
    }
    return _fbId;
}

void FacebookService::Logout(std::function<void(bool)> cb) {
    Sdk().LogOut();
    _logoutCB = std::move(cb);
    _fbId.clear();
    // The callback is put off to the end of the frame, so it does not run inside Logout itself.
    StartRoutine(FinishLogout());
}

Engine::Routine FacebookService::FinishLogout() {
    co_await Engine::EndOfFrame();
    auto cb = std::move(_logoutCB);
    _logoutCB = nullptr;
    if (cb) cb(true);
}

std::set<std::string> FacebookService::LoadIds(const char* key, bool entries) {
    std::set<std::string> ids;
    const std::string stored = Engine::Preferences::Shared().GetString(key);
    // Without this return Split would give one empty piece, and an empty preference would be
    // logged as holding a bad entry.
    if (stored.empty()) return ids;
    for (std::string& piece : Split(stored, ',')) {
        if (entries ? IsValidEntry(piece) : IsValidId(piece)) ids.insert(std::move(piece));
        else Engine::Log::Warning(std::string("preference ") + key + " holds an entry that is no id; it is dropped");
    }
    return ids;
}

// The preference is read on the first call only. After that the set in memory counts, and changes
// to it reach the preference through SaveRequestIds.
std::set<std::string>& FacebookService::RequestIdSet() {
    if (!_requestIdSet) _requestIdSet = LoadIds(RequestKey, true);
    return *_requestIdSet;
}

std::set<std::string>& FacebookService::AcceptInviteIdSet() {
    if (!_acceptInviteIdSet) _acceptInviteIdSet = LoadIds(AcceptedKey, false);
    return *_acceptInviteIdSet;
}

// Ids come out in the set's sorted order, joined by commas, which is the form LoadIds splits
// again.
std::string FacebookService::GetIdsString(const std::set<std::string>& set) {
    std::string joined;
    for (const std::string& id : set) joined += (joined.empty() ? "" : ",") + id;
    Engine::Log::Info("GetIdsString:" + joined);
    return joined;
}

void FacebookService::SaveRequestIds() { Engine::Preferences::Shared().SetString(RequestKey, GetIdsString(RequestIdSet())); }

void FacebookService::SaveAcceptIds() {
    Engine::Preferences::Shared().SetString(AcceptedKey, GetIdsString(AcceptInviteIdSet()));
}

// The sets are emptied along with the preferences; otherwise the next save would write the old ids
// back.
void FacebookService::ResetInviteData() {
    RequestIdSet().clear();
    AcceptInviteIdSet().clear();
    Engine::Preferences::Shared().SetString(RequestKey, "");
    Engine::Preferences::Shared().SetString(AcceptedKey, "");
}

void FacebookService::InviteFriend(const std::string& title, const std::string& message,
                                   std::function<void(bool)> cb) {
    if (!IsLoggedIn()) {
        if (cb) cb(false);
        return;
    }
    Engine::SocialAppRequest request{message, {}, kMaxRecipients, "", title};
    // Outside development the dialog is narrowed by this filter; in development the request
    // carries none.
    if (!IsDev) request.filters.push_back(kNonUsersFilter);
    Sdk().AppRequest(request,
                     [self = Engine::Ref<FacebookService>(this), cb = std::move(cb)](const Engine::SocialResult& result) {
                         if (self) self->OnInviteSent(result, cb);
                     });
}

void FacebookService::OnInviteSent(const Engine::SocialResult& result, const std::function<void(bool)>& cb) {
    Engine::Log::Info(result.rawText);
    if (!cb) return;
    if (result.cancelled) return cb(false);
    const json answer = Parse(result.rawText);
    const json* request = Member(answer, "request");
    const json* to = Member(answer, "to");
    if (request && to) {
        const std::string requestId = TextForm(*request);
        const std::size_t before = RequestIdSet().size();
        // One request can go to several friends: request "77" sent to "5,6" is kept as "77_5" and
        // "77_6".
        for (const std::string& friendId : Split(TextForm(*to), ',')) {
            if (IsValidId(requestId) && IsValidId(friendId)) RequestIdSet().insert(requestId + "_" + friendId);
            else Engine::Log::Warning("an invite answer names an id that is no id; it is not kept");
        }
        // Entries are only added here, so an unchanged size means nothing new and spares a write.
        if (RequestIdSet().size() != before) SaveRequestIds();
    }
    cb(true);
}

// When there is nothing to ask, cb runs at once; otherwise it runs after the answer has been
// handled, so it sees the updated sets. It also runs when the answer brought an error.
void FacebookService::CheckInviteSuccess(std::function<void()> cb) {
    if (!IsLoggedIn() || RequestIdSet().empty() || !_useNormalFlow) {
        if (cb) cb();
        return;
    }
    const std::string query = "/?ids=" + GetIdsString(RequestIdSet()) + "&method=get";
    if (IsDev) Engine::Log::Info(query);
    Sdk().Graph(query, Engine::GraphMethod::Post,
                [self = Engine::Ref<FacebookService>(this), cb = std::move(cb)](const Engine::SocialResult& result) {
                    if (self) self->OnInviteCheck(result);
                    if (cb) cb();
                });
}

void FacebookService::OnInviteCheck(const Engine::SocialResult& result) {
    Engine::Log::Info(result.rawText);
    if (!result.error.empty()) {
        Engine::Log::Info("handle invite error:" + result.error);
        return;
    }
    const json answer = Parse(result.rawText);
    // An invite counts as accepted when the answer lacks its entry. Without this check an
    // unreadable answer, which contains nothing, would turn every pending invite into an accepted
    // one.
    if (!answer.is_object()) {
        Engine::Log::Info("handle invite error:the answer is no object");
        return;
    }
    // Collected first and erased afterwards, since erasing from the set while the loop walks it
    // would invalidate the iterator.
    std::vector<std::string> accepted;
    for (const std::string& entry : RequestIdSet())
        if (!answer.contains(entry)) accepted.push_back(entry);
    if (accepted.empty()) return;
    const std::size_t acceptedBefore = AcceptInviteIdSet().size();
    for (const std::string& entry : accepted) {
        RequestIdSet().erase(entry);
        Engine::Log::Info("remove request:" + entry);
        const std::vector<std::string> pieces = Split(entry, '_');
        // The second piece is the friend's id. As a set holds it, a friend invited twice, "77_5"
        // and "80_5", counts once as "5".
        if (pieces.size() >= 2) AcceptInviteIdSet().insert(pieces[1]);
    }
    SaveRequestIds();
    if (AcceptInviteIdSet().size() != acceptedBefore) SaveAcceptIds();
    if (IsDev) Engine::Log::Info("accept count:" + std::to_string(AcceptInviteIdSet().size()));
}

void FacebookService::AcceptInviteByOther() {
    if (!IsLoggedIn() || !_useNormalFlow) return;
    Sdk().Graph("/me/apprequests", Engine::GraphMethod::Get,
                [self = Engine::Ref<FacebookService>(this)](const Engine::SocialResult& result) {
                    if (self) self->OnAppRequests(result);
                });
}

void FacebookService::OnAppRequests(const Engine::SocialResult& result) {
    if (IsDev) Engine::Log::Info(result.rawText);
    const json answer = Parse(result.rawText);
    const json* data = Member(answer, "data");
    if (!result.error.empty() || !data || !data->is_array()) return;
    std::set<std::string> ids;
    for (const json& element : *data) {
        const json* id = Member(element, "id");
        // Requests without a sender or with an invalid id are passed over, so that only checked
        // ids reach the delete query.
        if (!id || !Member(element, "from") || !id->is_string() || !IsValidId(id->get<std::string>())) continue;
        // Only requests made by this app and addressed to this player are deleted.
        if (HasIdMember(element, "application", Sdk().AppId()) && HasIdMember(element, "to", FbId()))
            ids.insert(id->get<std::string>());
    }
    if (ids.empty()) return;
    const std::string joined = GetIdsString(ids);
    if (IsDev) Engine::Log::Info(joined);
    // The answer is only logged, so the callback takes a copy of the flag and does not need the
    // component.
    Sdk().Graph("/?ids=" + joined, Engine::GraphMethod::Delete, [dev = IsDev](const Engine::SocialResult& deleted) {
        if (dev) Engine::Log::Info(deleted.rawText);
    });
}

void FacebookService::HandleInvitedRequest() {
    CheckInviteSuccess(nullptr);
    AcceptInviteByOther();
}

void FacebookService::SharePost(const std::string& link, std::function<void(bool)> cb) {
    // The callback holds nothing but cb, so it does not depend on the component still being there.
    Sdk().ShareLink(link, "title", "description", [cb = std::move(cb)](const Engine::SocialResult& result) {
        if (cb) cb(!result.cancelled);
    });
}

}  // namespace Tavlek::SocialPlatformService
