#pragma once
#include <functional>
#include <memory>
#include <string>

#include "online/MailInfo.h"

namespace Tavlek::Data {
class SQLiteConnection;
}

namespace Tavlek::MailService {

// The client of the backend's mail for one device.
class IMailService {
public:
    using InitCallback = std::function<void(bool)>;
    using ListCallback = std::function<void(const MailInfoList&)>;
    // The removed mail, or null when it was not removed.
    using RemoveCallback = std::function<void(const std::shared_ptr<MailInfo>&)>;

    virtual ~IMailService() = default;
    virtual void Init(std::shared_ptr<Data::SQLiteConnection> connection, const std::string& userId,
                      const std::string& gameCode, InitCallback cb) = 0;
    virtual void GetMailList(ListCallback cb, bool forceUpdate) = 0;
    virtual void RemoveMail(int mailId, RemoveCallback cb) = 0;
};

}  // namespace Tavlek::MailService
