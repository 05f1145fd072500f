/*
 * Fetches mail from the backend, stores each new one as a database row and mirrors the rows in
 * memory. Init comes first: it supplies the connection and ids, then the stored rows are read at
 * the end of the frame. GetMailList posts the highest server id held, and DecodeGetMailDataStr
 * turns the answer into rows. RemoveMail asks the backend before it deletes a mail that came from
 * there. The row dictionary, the mail list and its id set describe the same mails, so they have to
 * change together.
 */
#include "online/MailService.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/SQLiteConnection.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/http/HttpClient.h"
#include "platform/http/JsonReply.h"

namespace Tavlek::MailService {

namespace {

// The members' order is kept: a reward detail is written back as the backend wrote it.
using json = nlohmann::ordered_json;
using Engine::JsonReply::Integer;
using Engine::JsonReply::Member;
using Engine::JsonReply::Text;
using Extensions = Data::IDataAccessObjectExtensionMethods;

// A deeper reward detail is refused rather than written back.
constexpr int kMaxRewardDepth = 32;

void LogBadMember(const std::string& name) { Engine::Log::Error("Mail service reply has a bad member: " + name); }

void LogTransportError(const Engine::HttpResponse& response) {
    // The client reports no stack trace.
    Engine::Log::Error("Request Finished with Error! " +
                       (response.error.empty() ? std::string("No Exception") : response.error + "\n"));
}

// A text member: a string, or null or absent as the empty text; another type is a fault.
bool ReadText(const json& mail, const char* name, std::string& into, std::string& fault) {
    const json* member = Member(mail, name);
    if (!member || member->is_null()) return true;
    const auto text = Text(*member);
    if (!text) {
        fault = name;
        return false;
    }
    into = *text;
    return true;
}

// One mail object of a fetch answer. Ids below 1 are refused: 0 marks a mail known only here,
// which a removal would never ask the backend about.
std::optional<UserServerMail> ReadMail(const json& mail, std::string& fault) {
    // Here the fault stays empty, so the caller logs the entry's index without a member name.
    if (!mail.is_object()) return std::nullopt;
    const json* id = Member(mail, "mail_id");
    const auto serverMailId = id ? Integer(*id) : std::nullopt;
    // The range is checked before the narrowing cast: 4294967297 would otherwise become 1 and pass
    // for another mail.
    if (!serverMailId || *serverMailId < 1 || *serverMailId > std::numeric_limits<std::int32_t>::max()) {
        fault = "mail_id";
        return std::nullopt;
    }
    UserServerMail row;
    row.ServerMailId = static_cast<std::int32_t>(*serverMailId);
    if (!ReadText(mail, "title", row.Title, fault) || !ReadText(mail, "message", row.Message, fault) ||
        !ReadText(mail, "mail_type", row.MailType, fault) || !ReadText(mail, "display_icon", row.DisplayIcon, fault) ||
        !ReadText(mail, "sender_info", row.SenderInfo, fault))
        return std::nullopt;
    const json* detail = Member(mail, "reward_detail");
    // Dumping walks nested values recursively, so the depth has to be checked before the dump
    // below.
    if (detail && Engine::JsonReply::NestsDeeperThan(*detail, kMaxRewardDepth)) {
        fault = "reward_detail";
        return std::nullopt;
    }
    // The detail is wrapped under its own name, which AddToMailList looks up again after parsing.
    // An absent detail is stored as null, and the mail is then listed without rewards.
    row.Reward = json{{"reward_detail", detail ? *detail : json()}}.dump();
    return row;
}

// A reward entry whose type or value cannot be read is kept without a type: it grants nothing.
MailRewardInfo ReadReward(const json& reward) {
    MailRewardInfo info;
    const json* type = Member(reward, "type");
    const json* value = Member(reward, "value");
    const json* icon = Member(reward, "icon");
    const auto amount = value ? Integer(*value) : std::nullopt;
    // Type and value are set together or not at all: a value of 5 beside a numeric type leaves the
    // type empty and the value 0. The icon is read independently.
    if (type && type->is_string() && amount) {
        info.RewardType = type->get<std::string>();
        info.RewardValue = *amount;
    }
    if (icon && icon->is_string()) info.RewardIcon = icon->get<std::string>();
    return info;
}

}  // namespace

Engine::Ref<MailService> MailService::_instance;

MailService& MailService::Instance() {
    if (!_instance) {
        // A component already in the scene is preferred, because a second one would keep its own
        // rows and its own highest server id.
        auto* found = Engine::GameObject::FindFirstActive<MailService>();
        _instance = found ? found : Engine::GameObject::Create("MailService")->AddComponent<MailService>();
    }
    return *_instance;
}

// Builds the address on first use and caches it, so later changes to the link, IsDev or Version
// have no effect. A link "base" gives "base/dev/" with IsDev set, and "base/1_0_0/" with it
// cleared and the default Version.
const std::string& MailService::GetMailApi() {
    if (_getMailApi.empty() && !GetMailApiLink.empty())
        _getMailApi = GetMailApiLink + "/" + (IsDev ? Develop : Version) + "/";
    return _getMailApi;
}

const std::string& MailService::RemoveMailApi() {
    if (_removeMailApi.empty() && !RemoveMailApiLink.empty())
        _removeMailApi = RemoveMailApiLink + "/" + (IsDev ? Develop : Version) + "/";
    return _removeMailApi;
}

void MailService::Init(std::shared_ptr<Data::SQLiteConnection> connection, const std::string& userId,
                       const std::string& gameCode, InitCallback cb) {
    _userId = userId;
    _gameCode = gameCode;
    // Held weakly: the service does not keep the connection alive, so each use has to lock it
    // first.
    _connection = connection;
    // Cleared so that the rows of the new connection are read, either by InitDB or by a fetch
    // answer that arrives before it.
    _rowsRead = false;
    _initCB = std::move(cb);
    platform = "android";
    if (connection) {
        StartRoutine(InitDB());
    } else if (_initCB) {
        _initCB(false);
    }
}

Engine::Routine MailService::InitDB() {
    try {
        if (const auto connection = _connection.lock()) connection->CreateTable<UserServerMail>();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Mail service cannot create its table: ") + error.what());
        if (_initCB) _initCB(false);
        co_return;
    }
    // The read waits for the end of the frame, so a fetch answer can get there first;
    // ReadStoredRows therefore guards itself with a flag.
    co_await Engine::EndOfFrame();
    const bool read = ReadStoredRows();
    if (_initCB) _initCB(read);
}

// The flag is set after a complete pass, so a read that throws is tried again by the next caller.
// Rows kept before the throw do not double: Keep overwrites the same key, and AddToMailList skips
// an id it has already listed.
bool MailService::ReadStoredRows() {
    if (_rowsRead) return true;
    try {
        if (const auto connection = _connection.lock())
            for (const auto& row : connection->Table<UserServerMail>()) Keep(row);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Mail service cannot read its table: ") + error.what());
        return false;
    }
    _rowsRead = true;
    return true;
}

// MailId is the local key of the row, ServerMailId the backend's number; the dictionary uses the
// first and the fetch mark the second. A mail with server id 0 never raises the mark.
void MailService::Keep(const std::shared_ptr<UserServerMail>& row) {
    _userServerMailDictionary[row->MailId] = row;
    AddToMailList(*row);
    _maxMailId = std::max(_maxMailId, row->ServerMailId);
}

// Undoes Keep except for _maxMailId, which the caller has to restore from a copy taken beforehand.
// An id that is not held is simply ignored.
void MailService::Forget(std::int32_t mailId) {
    _userServerMailDictionary.erase(mailId);
    std::erase_if(_mailInfoList, [mailId](const auto& info) { return info->MailId == mailId; });
    _mailInfoIds.erase(mailId);
}

void MailService::AddToMailList(const UserServerMail& row) {
    if (!_mailInfoIds.insert(row.MailId).second) return;
    auto info = std::make_shared<MailInfo>(MailInfo{row.MailId, row.ServerMailId, row.Title, row.Message, row.MailType,
                                                    row.DisplayIcon, row.SenderInfo, {}});
    // With exceptions turned off, broken text parses to a discarded value instead of throwing.
    const json reward = json::parse(row.Reward, nullptr, false);
    const json* detail = Member(reward, "reward_detail");
    if (detail && detail->is_array())
        for (const json& element : *detail)
            if (element.is_object()) info->RewardList.push_back(ReadReward(element));
    _mailInfoList.push_back(std::move(info));
}

// The inner object is dumped to text first, so "data" carries a JSON string and not a nested
// object. The mail id is the highest one held for a fetch, and the mail's own server id for a
// removal.
std::string MailService::RequestBody(std::int32_t mailId) const {
    const json inner = {{"game_code", _gameCode}, {"user_id", _userId}, {"mail_id", mailId}, {"platform", platform}};
    return json{{"data", inner.dump()}}.dump();
}

// The answers passed in capture a bare this, so a reply is handed on only while self still tests
// true. Otherwise the reply is dropped and the caller's callback does not run.
void MailService::Post(const std::string& url, std::int32_t mailId,
                       std::function<void(const Engine::HttpResponse&)> answer) {
    Engine::HttpClient::Send(Engine::HttpRequest::Post(url, RequestBody(mailId), ""),
                             [self = Engine::Ref<MailService>(this), answer = std::move(answer)](const auto& response) {
                                 if (self) answer(response);
                             });
}

void MailService::GetMailList(ListCallback cb, bool forceUpdate) {
    const auto now = static_cast<float>(Engine::Time::time);
    // A last time of 0 means no fetch has been made yet. After a fetch at 100 seconds, a call at
    // 120 gets the held list without a request, and a call at 130 sends one.
    if (!forceUpdate && _lastGetMailTime > 0 && now - _lastGetMailTime < WAIT_NEXT_UPDATE_TIME) {
        if (cb) cb(_mailInfoList);
        return;
    }
    // Noted before the request goes out, so a failed fetch also starts the waiting time.
    _lastGetMailTime = now;
    if (GetMailApi().empty()) {
        Engine::Log::Info("Mail service has no backend address: only the stored mails are listed");
        if (cb) cb(_mailInfoList);
        return;
    }
    Post(GetMailApi(), _maxMailId, [this, cb = std::move(cb)](const Engine::HttpResponse& response) {
        if (response.outcome == Engine::HttpOutcome::Finished) {
            // A year of mail is a megabyte: the log keeps its measure, not its text.
            const std::size_t mails = DecodeGetMailDataStr(response.body);
            Engine::Log::Info("Request Finished Successfully! " + std::to_string(response.body.size()) + " bytes, " +
                              std::to_string(mails) + " mails");
        } else if (response.outcome == Engine::HttpOutcome::Error) {
            LogTransportError(response);
        }
        // Runs whatever the outcome: a failed fetch still delivers the mails already held, and the
        // callback is not told of the failure.
        if (cb) cb(_mailInfoList);
    });
}

// The result counts the entries of the answer, including repeats and unreadable ones, so it is not
// the number of rows stored. A refused answer or one without data gives 0.
std::size_t MailService::DecodeGetMailDataStr(const std::string& text) {
    const json reply = json::parse(text, nullptr, false);
    if (!reply.is_object()) {
        Engine::Log::Error("Mail service dict is null");
        return 0;
    }
    // An absent error code passes here, as does 0; a removal is stricter and needs an explicit 0.
    if (const json* errorCode = Member(reply, "error_code")) {
        const auto code = Integer(*errorCode);
        if (!code) {
            LogBadMember("error_code");
            return 0;
        }
        if (*code >= 1) {
            Engine::Log::Error("Mail service get mail error code:" + std::to_string(*code));
            return 0;
        }
    }
    const json* data = Member(reply, "data");
    if (!data || data->is_null()) return 0;
    if (!data->is_array()) {
        LogBadMember("data");
        return 0;
    }
    if (data->empty()) return 0;
    const auto connection = _connection.lock();
    // The stored rows first, should an answer come before the end of the start's frame.
    if (!connection || !ReadStoredRows()) {
        Engine::Log::Error("Mail service has no database: the mails are not stored");
        return data->size();
    }

    // Starts with the server ids already stored and grows with the answer, so repeats inside one
    // answer are dropped too. With 7 stored, an answer of 7, 8, 8 adds a single row.
    std::unordered_set<std::int32_t> known;
    for (const auto& [mailId, row] : _userServerMailDictionary) known.insert(row->ServerMailId);
    std::vector<std::int32_t> added;
    const std::int32_t maxBefore = _maxMailId;
    // A transaction that is already running belongs to someone else, so this method commits or
    // rolls back only one it began itself.
    const bool began = !connection->IsInTransaction();
    try {
        if (began) connection->BeginTransaction();
        for (std::size_t i = 0; i < data->size(); ++i) {
            std::string fault;
            const auto mail = ReadMail((*data)[i], fault);
            if (!mail) {
                // An unreadable id in the third entry is logged as "data[2].mail_id".
                LogBadMember("data[" + std::to_string(i) + "]" + (fault.empty() ? "" : "." + fault));
                continue;
            }
            if (!known.insert(mail->ServerMailId).second) continue;
            auto row = std::make_shared<UserServerMail>(*mail);
            Extensions::Create(row);
            // Create has to leave a positive MailId in the row, since it becomes the dictionary
            // key. The throw abandons the whole batch, not just this mail.
            if (row->MailId <= 0) throw std::runtime_error("the mail was not inserted");
            // Recorded before Keep, so that a throw halfway through Keep is undone as well.
            added.push_back(row->MailId);
            Keep(row);
        }
        if (began) connection->Commit();
    } catch (const std::exception& error) {
        // What this answer added is gone from the file again: it goes from memory too, so the next
        // fetch asks for it once more.
        Engine::Log::Error(std::string("Mail service cannot store the mails: ") + error.what());
        for (const std::int32_t mailId : added) Forget(mailId);
        // If 8 and 9 fail after a mark of 7, the mark returns to 7; left at 9, it would go out
        // with the next request.
        _maxMailId = maxBefore;
        if (began && connection->IsInTransaction()) connection->Rollback();
    }
    return data->size();
}

void MailService::RemoveMail(int mailId, RemoveCallback cb) {
    const auto found = _userServerMailDictionary.find(mailId);
    if (found == _userServerMailDictionary.end()) {
        if (cb) cb(nullptr);
        return;
    }
    // Server id 0 marks a mail the backend does not know, so it is deleted here without a request.
    if (found->second->ServerMailId == 0) {
        const auto removed = RemoveMailInLocal(mailId);
        if (cb) cb(removed);
        return;
    }
    if (RemoveMailApi().empty()) {
        Engine::Log::Info("Mail service has no backend address: the mail stays");
        if (cb) cb(nullptr);
        return;
    }
    // The answer captures the mail id and not the iterator, because the dictionary may change
    // before the reply arrives.
    Post(RemoveMailApi(), found->second->ServerMailId,
         [this, mailId, cb = std::move(cb)](const Engine::HttpResponse& response) {
             OnRemoveAnswered(response, mailId, cb);
         });
}

void MailService::OnRemoveAnswered(const Engine::HttpResponse& response, int mailId, const RemoveCallback& cb) {
    if (response.outcome == Engine::HttpOutcome::Finished) {
        Engine::Log::Info("Request Finished Successfully!\n" + response.body);
        const json reply = json::parse(response.body, nullptr, false);
        const json* errorCode = Member(reply, "error_code");
        // When RemoveConfirmed returns true it has already called cb, so returning here keeps the
        // callback to one call. Every other path ends in the null answer below.
        if (errorCode && Integer(*errorCode) == 0 && RemoveConfirmed(mailId, cb)) return;
    } else if (response.outcome == Engine::HttpOutcome::Error) {
        LogTransportError(response);
    }
    if (cb) cb(nullptr);
}

bool MailService::RemoveConfirmed(int mailId, const RemoveCallback& cb) {
    const auto connection = _connection.lock();
    bool began = false;
    try {
        began = connection && !connection->IsInTransaction();
        if (began) connection->BeginTransaction();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Mail service cannot begin the removal: ") + error.what());
        // The removal goes on without a transaction of its own, since the backend has already
        // dropped the mail.
        began = false;
    }
    const auto removed = RemoveMailInLocal(mailId);
    // Called before the commit, so that what the callback writes through this connection is
    // committed with the deletion.
    if (removed && cb) cb(removed);
    try {
        if (began && connection->IsInTransaction()) connection->Commit();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Mail service cannot commit the removal: ") + error.what());
        if (connection->IsInTransaction()) connection->Rollback();
    }
    return removed != nullptr;
}

std::shared_ptr<MailInfo> MailService::RemoveMailInLocal(int mailId) {
    const auto found = _userServerMailDictionary.find(mailId);
    if (found == _userServerMailDictionary.end()) return nullptr;
    // The shared pointer is copied out first: erasing the entry invalidates the iterator, and the
    // row is still needed for the delete.
    const auto row = found->second;
    _userServerMailDictionary.erase(found);
    try {
        if (!Extensions::Delete(*row)) return nullptr;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Mail service cannot delete a mail: ") + error.what());
        return nullptr;
    }
    const auto info = std::ranges::find_if(_mailInfoList, [mailId](const auto& mail) { return mail->MailId == mailId; });
    if (info == _mailInfoList.end()) return nullptr;
    auto removed = *info;
    _mailInfoList.erase(info);
    // Left in the set, the id would make AddToMailList skip a later row with the same MailId.
    _mailInfoIds.erase(mailId);
    return removed;
}

}  // namespace Tavlek::MailService
