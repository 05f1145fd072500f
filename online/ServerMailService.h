#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "online/IMailService.h"

namespace ZUV::Services {

// The game's side of the backend's mail, over the mail client of the scene.
class ServerMailService {
public:
    // The device's mails, kept in the user database of `connection`.
    void Init(std::shared_ptr<Tavlek::Data::SQLiteConnection> connection);
    void GetMailList(Tavlek::MailService::IMailService::ListCallback cb, bool forceUpdate);
    void RemoveMail(int mailId, Tavlek::MailService::IMailService::RemoveCallback cb);

    // A reward's value as the game grants it: a whole number of 0 to 2^31 - 1; none beyond.
    static std::optional<std::int32_t> RewardAmount(const Tavlek::MailService::MailRewardInfo& reward);
};

}  // namespace ZUV::Services
