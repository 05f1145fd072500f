#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "online/IMailService.h"
#include "online/UserServerMail.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine {
struct HttpResponse;
}

namespace Tavlek::MailService {

// The backend's mail of one device: fetches the mails held for it, keeps each new one as a row
// of user_server_mail and in memory, and removes a mail on the backend before it removes it here.
// It grants nothing: the game reads the list and grants the rewards.
class MailService final : public Engine::Component, public IMailService {
public:
    static constexpr const char* Develop = "dev";
    static constexpr float WAIT_NEXT_UPDATE_TIME = 30.0f;

    // Settings of the scene object. Without a base address there is no mail backend: nothing is
    // sent, and the stored mails are all there is.
    std::string GetMailApiLink;
    std::string RemoveMailApiLink;
    std::string Version = "1_0_0";
    bool IsDev = true;

    // The one in the scene, created when there is none.
    static MailService& Instance();

    void Init(std::shared_ptr<Data::SQLiteConnection> connection, const std::string& userId,
              const std::string& gameCode, InitCallback cb) override;
    void GetMailList(ListCallback cb, bool forceUpdate) override;
    void RemoveMail(int mailId, RemoveCallback cb) override;
    void SetSQLiteConnection(std::shared_ptr<Data::SQLiteConnection> connection) { _connection = connection; }

    const Tavlek::MailService::MailInfoList& MailInfoList() const { return _mailInfoList; }
    const std::map<int, std::shared_ptr<UserServerMail>>& UserServerMailDictionary() const {
        return _userServerMailDictionary;
    }
    // The endpoints: the base address, then the stage; empty without a base address.
    const std::string& GetMailApi();
    const std::string& RemoveMailApi();

    // Creates the table at once and reads the stored rows at the end of the frame.
    Engine::Routine InitDB();
    void AddToMailList(const UserServerMail& row);
    // Stores the new mails of one fetch answer. A mail that cannot be read is passed over with
    // an error line; the others are kept. Returns how many mails the answer held.
    std::size_t DecodeGetMailDataStr(const std::string& text);
    std::shared_ptr<MailInfo> RemoveMailInLocal(int mailId);

private:
    std::string RequestBody(std::int32_t mailId) const;
    void Post(const std::string& url, std::int32_t mailId, std::function<void(const Engine::HttpResponse&)> answer);
    void OnRemoveAnswered(const Engine::HttpResponse& response, int mailId, const RemoveCallback& cb);
    // Deletes the row the backend has removed and answers with it, in one transaction with what
    // the answer writes (a collected mail's grant), committed before this returns. False when the
    // row cannot be deleted.
    bool RemoveConfirmed(int mailId, const RemoveCallback& cb);
    // Once per connection given to Init; false when the table cannot be read.
    bool ReadStoredRows();
    void Keep(const std::shared_ptr<UserServerMail>& row);
    void Forget(std::int32_t mailId);

    static Engine::Ref<MailService> _instance;
    std::string _userId;
    std::string _gameCode;
    std::string _getMailApi;
    std::string _removeMailApi;
    std::weak_ptr<Data::SQLiteConnection> _connection;
    InitCallback _initCB;
    bool _rowsRead = false;
    std::int32_t _maxMailId = 0;
    std::string platform;
    std::map<int, std::shared_ptr<UserServerMail>> _userServerMailDictionary;
    float _lastGetMailTime = 0;
    Tavlek::MailService::MailInfoList _mailInfoList;
    // The MailIds of _mailInfoList, so a start with years of stored mail stays linear.
    std::unordered_set<int> _mailInfoIds;
};

}  // namespace Tavlek::MailService
