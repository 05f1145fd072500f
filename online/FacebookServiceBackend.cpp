/*
 * Sends the backend requests for saves, scores and ranks, and decodes the replies to saves and
 * ranks. A request starts from RequestHead, gains its own members, and goes through Post, which
 * wraps it with Envelope. The response callbacks use only static functions and captured values, so
 * they do not need the component to outlive the request. Replies pass through ReplyData, which
 * filters out refusals before the specific decoders read the rest. Init must have run first, since
 * it sets the game code and platform that go into each request.
 */
#include <limits>
#include <nlohmann/json.hpp>

#include "online/FacebookService.h"
#include "platform/Log.h"
#include "platform/http/HttpClient.h"

namespace Tavlek::SocialPlatformService {

namespace {

using json = nlohmann::json;

// Callers hand in a value already known to be an object: ReplyData checks the reply and its data,
// RankRow checks the row.
const json* Member(const json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// Fractions, strings and null give nullopt, even 5.0. Unsigned numbers are tested first because
// one above the signed maximum would otherwise turn negative in the conversion.
std::optional<std::int64_t> Integer(const json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

// The low 32 bits, as the wire's 64-bit integers are read.
std::int32_t Low32(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

std::string TextForm(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

void Malformed(const std::string& what) { Engine::Log::Warning("Facebook service reply cannot be read: " + what); }

// The reply's "data" object, or null: when the reply is refused, has no answer or cannot be
// read (each logged as the protocol says).
const json* ReplyData(const json& reply, const char* errorText) {
    if (!reply.is_object()) {
        Engine::Log::Error("Facebook service dict is null");
        return nullptr;
    }
    // A code of 0 or below, or none, lets the reply through; 7 refuses it and is logged after
    // errorText.
    if (const json* code = Member(reply, "error_code")) {
        const auto value = Integer(*code);
        if (!value) {
            Malformed("error_code is no integer");
            return nullptr;
        }
        if (*value > 0) {
            Engine::Log::Error(errorText + std::to_string(*value));
            return nullptr;
        }
    }
    const json* data = Member(reply, "data");
    // Missing or null data means there is no answer, which is not logged as malformed.
    if (!data || data->is_null()) return nullptr;
    if (!data->is_object()) {
        Malformed("data is no object");
        return nullptr;
    }
    // The pointer leads into reply, so the caller must keep reply alive while using it.
    return data;
}

// An upload or fetch reply: whether it answered, when the stored save was written and the stored
// save's own "data" member, when it has one.
struct StoredReply {
    // The defaults describe a failure, so returning an empty StoredReply reports one.
    bool success = false;
    std::int64_t updatedTime = 0;
    std::optional<json> payload;
};

// The payload sits two levels down. {"data":{"data":"{}","last_update":1700}} gives success, time
// 1700 and the payload "{}", while {"data":{}} gives success with time 0 and no payload.
StoredReply DecodeStoredReply(const std::string& text, const char* errorText) {
    const json reply = json::parse(text, nullptr, false);
    const json* data = ReplyData(reply, errorText);
    if (!data) return {};
    StoredReply result;
    if (const json* payload = Member(*data, "data")) {
        const json* lastUpdate = Member(*data, "last_update");
        const auto seconds = lastUpdate ? Integer(*lastUpdate) : std::nullopt;
        // A payload without an integer time fails the whole reply, so a payload is not handed on
        // without the time it was written.
        if (!seconds) {
            Malformed("data has no integer last_update");
            return {};
        }
        result.updatedTime = *seconds;
        // Copied, because the parsed reply ends with this function.
        result.payload = *payload;
    }
    result.success = true;
    return result;
}

std::optional<FacebookService::FBRankInfo> RankRow(const json& row) {
    if (!row.is_object()) return std::nullopt;
    FacebookService::FBRankInfo info;
    const json* score = Member(row, "score");
    const json* rank = Member(row, "rank");
    const auto scoreValue = score ? Integer(*score) : std::nullopt;
    const auto rankValue = rank ? Integer(*rank) : std::nullopt;
    // An absent score or rank counts as 0, but one that is present and no integer refuses the row.
    if ((score && !scoreValue) || (rank && !rankValue)) return std::nullopt;
    if (const json* name = Member(row, "name")) info.Name = TextForm(*name);
    if (const json* url = Member(row, "profile_url")) info.ProfileUrl = TextForm(*url);
    info.Score = scoreValue.value_or(0);
    info.Rank = Low32(rankValue.value_or(0));
    return info;
}

// Null for an absent member; false for one that is no array of rows.
bool RankRows(const json& data, const char* name, FacebookService::RankList& rows) {
    const json* list = Member(data, name);
    if (!list) return true;
    if (!list->is_array()) return false;
    // Created only once the member is known to be an array, so an empty array gives an empty list
    // and an absent member leaves rows as it was.
    rows = std::make_shared<std::vector<FacebookService::FBRankInfo>>();
    for (const json& element : *list) {
        const auto row = RankRow(element);
        // One bad row refuses the whole list; no shortened ranking is returned.
        if (!row) return false;
        rows->push_back(*row);
    }
    return true;
}

}  // namespace

const std::string& FacebookService::Path(std::optional<std::string>& field, const char* function) {
    // Built on first use and then kept, so later changes to FBApiLink, IsDev or Version do not
    // reach it. For "fbSave" the ending is "/fbSave_dev" in development and "/fbSave_1_0_0" with
    // the default version.
    if (!field) field = FBApiLink.empty() ? std::string() : FBApiLink + "/" + function + "_" + Stage();
    return *field;
}

const std::string& FacebookService::FbSavePath() { return Path(_fbSavePath, "fbSave"); }
const std::string& FacebookService::FbGetSavePath() { return Path(_fbGetSavePath, "fbGetSave"); }
const std::string& FacebookService::FbSubmitScorePath() { return Path(_fbSubmitScorePath, "fbSubmitScore"); }
const std::string& FacebookService::FbGetRankPath() { return Path(_fbGetRankPath, "fbGetRank"); }

std::string FacebookService::Envelope(const nlohmann::ordered_json& inner) {
    // The inner request is turned into text first and then stored as a string, so it is escaped:
    // {"score":5} becomes {"data":"{\"score\":5}"}. Its strings must be valid UTF-8, since dump
    // throws on anything else.
    return nlohmann::ordered_json{{"data", inner.dump()}}.dump();
}

nlohmann::ordered_json FacebookService::RequestHead() const {
    // The ordered type keeps members as inserted, so these two stay ahead of those the callers
    // add.
    return nlohmann::ordered_json{{"game_code", _gameCode}, {"platform", _platform}};
}

void FacebookService::Post(const std::string& url, const nlohmann::ordered_json& inner, std::optional<double> timeout,
                           std::function<void(const Engine::HttpResponse&)> ended) {
    Engine::HttpRequest request = Engine::HttpRequest::Post(url, Envelope(inner), "");
    // One limit covers both connecting and the whole request. Without a timeout, as for FBSave,
    // the request keeps its own limits.
    if (timeout) request.connectTimeout = request.totalTimeout = *timeout;
    Engine::HttpClient::Send(std::move(request), std::move(ended));
}

void FacebookService::LogRequestEnd(const Engine::HttpResponse& response, bool logTimeouts) {
    switch (response.outcome) {
    case Engine::HttpOutcome::Finished:
        break;
    case Engine::HttpOutcome::Error:
        // The client gives no stack trace.
        Engine::Log::Info("Request Finished with Error! " +
                          (response.error.empty() ? std::string("No Exception") : response.error + "\n"));
        break;
    // Outcomes other than Finished and Error count as timeouts; the score and rank requests log
    // them, the save requests do not.
    default:
        if (logTimeouts) Engine::Log::Info("Request timeout! No Exception");
        break;
    }
}

void FacebookService::FBSave(const std::string& dataString, SaveCallback cb) {
    // FbId can be empty despite a login, when the network's id was invalid. The callback then
    // hears of the failure at once and nothing is sent.
    if (!IsLoggedIn() || FbId().empty()) {
        if (cb) cb(false, 0);
        return;
    }
    nlohmann::ordered_json inner = RequestHead();
    inner["fbid"] = FbId();
    // The profile answer may not have arrived yet, so the email can be unknown and goes out as an
    // empty string.
    inner["email"] = _email.value_or("");
    inner["data"] = dataString;
    Post(FbSavePath(), inner, std::nullopt, [cb = std::move(cb)](const Engine::HttpResponse& response) {
        LogRequestEnd(response, false);
        bool success = false;
        std::int64_t lastUpdate = 0;
        if (response.outcome == Engine::HttpOutcome::Finished) {
            Engine::Log::Info("Request Finished Successfully!\n");
            // A finished request is not enough for success; the reply itself must also be readable
            // and free of an error code.
            DecodeSaveMessage(response.body, success, lastUpdate);
        }
        if (cb) cb(success, lastUpdate);
    });
}

void FacebookService::DecodeSaveMessage(const std::string& text, bool& success, std::int64_t& updatedTime) {
    const StoredReply reply = DecodeStoredReply(text, "Facebook service save error code:");
    success = reply.success;
    updatedTime = reply.updatedTime;
}

void FacebookService::FBGetSave(GetSaveCallback cb) {
    if (!IsLoggedIn() || FbId().empty()) {
        if (cb) cb(false, 0, nullptr);
        return;
    }
    nlohmann::ordered_json inner = RequestHead();
    inner["fbid"] = FbId();
    Post(FbGetSavePath(), inner, kGetSaveTimeout, [cb = std::move(cb)](const Engine::HttpResponse& response) {
        LogRequestEnd(response, false);
        bool success = false;
        std::int64_t lastUpdate = 0;
        std::optional<std::string> dataText = std::string();
        if (response.outcome == Engine::HttpOutcome::Finished) {
            Engine::Log::Info("Request Finished Successfully!\n");
            DecodeGetSaveMessage(response.body, success, dataText, lastUpdate);
        }
        std::shared_ptr<const json> payload;
        // A reply without a stored save leaves dataText empty, and a null one leaves it without a
        // value. In both cases payload stays null while success stays true, which tells the caller
        // that the backend answered but holds no save.
        if (success && dataText && !dataText->empty()) {
            json parsed = json::parse(*dataText, nullptr, false);
            if (parsed.is_object()) payload = std::make_shared<const json>(std::move(parsed));
            else Malformed("the stored save is no JSON object");
        }
        if (cb) cb(success, lastUpdate, payload);
    });
}

void FacebookService::DecodeGetSaveMessage(const std::string& text, bool& success,
                                           std::optional<std::string>& resultDataStr, std::int64_t& updatedTime) {
    StoredReply reply = DecodeStoredReply(text, "Facebook service get save error code:");
    resultDataStr = std::string();
    if (reply.payload && !reply.payload->is_string() && !reply.payload->is_null()) {
        Malformed("data.data.data is no string");
        // Clearing the reply makes success false and the time 0, and it keeps the get at the end
        // from throwing on a payload that is no string.
        reply = {};
    }
    success = reply.success;
    updatedTime = reply.updatedTime;
    if (!reply.payload) return;
    // A null payload gives no value, while an absent one has already returned with the empty
    // string set above.
    if (reply.payload->is_null()) resultDataStr = std::nullopt;
    else resultDataStr = reply.payload->get<std::string>();
}

void FacebookService::SubmitScore(std::int64_t score, int leaderboardId, std::function<void(bool)> cb) {
    if (!IsLoggedIn() || FbId().empty()) {
        if (cb) cb(false);
        return;
    }
    nlohmann::ordered_json inner = RequestHead();
    inner["user_id"] = FbId();
    // An unknown name is sent as JSON null, not as an empty string. Both branches are wrapped
    // because the conditional needs one common type.
    inner["name"] = _name ? nlohmann::ordered_json(*_name) : nlohmann::ordered_json(nullptr);
    inner["profile_url"] = _profileUrl;
    inner["leaderboard_id"] = leaderboardId;
    inner["score"] = score;
    if (IsDev) Engine::Log::Info(Envelope(inner));
    Post(FbSubmitScorePath(), inner, kSubmitScoreTimeout,
         [cb = std::move(cb), dev = IsDev](const Engine::HttpResponse& response) {
             LogRequestEnd(response, true);
             // The outcome alone decides here; the reply's body is not decoded.
             const bool finished = response.outcome == Engine::HttpOutcome::Finished;
             if (finished && dev) Engine::Log::Info("Request Finished Successfully!\n");
             if (cb) cb(finished);
         });
}

void FacebookService::GetRank(int leaderboardId, int startRank, int endRank, int userCount, RankCallback cb) {
    nlohmann::ordered_json inner = RequestHead();
    // Ranks can be asked for without a login; "none" then takes the place of the user id.
    inner["user_id"] = IsLoggedIn() && !FbId().empty() ? FbId() : std::string("none");
    inner["leaderboard_id"] = leaderboardId;
    inner["start_rank"] = startRank;
    inner["end_rank"] = endRank;
    inner["user_count"] = userCount;
    if (IsDev) Engine::Log::Info(Envelope(inner));
    Post(FbGetRankPath(), inner, kGetRankTimeout, [cb = std::move(cb)](const Engine::HttpResponse& response) {
        LogRequestEnd(response, true);
        RankList top, current;
        std::int32_t currentRank = 0;
        bool success = false;
        if (response.outcome == Engine::HttpOutcome::Finished) {
            Engine::Log::Info("Request Finished Successfully!\n" + response.body);
            success = DecodeRankMessage(response.body, top, current, currentRank);
        }
        if (!success) return cb ? cb(false, nullptr, nullptr, 0) : void();
        // Either list may still be null on success, when the reply had no such member.
        if (cb) cb(true, top, current, currentRank);
    });
}

bool FacebookService::DecodeRankMessage(const std::string& text, RankList& top, RankList& current,
                                        std::int32_t& currentRank) {
    const json reply = json::parse(text, nullptr, false);
    const json* data = ReplyData(reply, "Facebook service get rank error code:");
    if (!data) return false;
    currentRank = 0;
    if (const json* rank = Member(*data, "currentRank")) {
        const auto value = Integer(*rank);
        if (!value) {
            Malformed("currentRank is no integer");
            return false;
        }
        // Only the low 32 bits are kept, so 4294967301 is read as 5. A reply without currentRank
        // gives 0.
        currentRank = Low32(*value);
    }
    if (RankRows(*data, "top", top) && RankRows(*data, "current", current)) return true;
    Malformed("rank rows");
    // The top list may already be filled when the current one fails, so both are dropped and the
    // caller gets no half result.
    top = current = nullptr;
    return false;
}

}  // namespace Tavlek::SocialPlatformService
