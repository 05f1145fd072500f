/*
 * Ties the game to the shared MailService instance and passes calls on to it. It keeps no mail
 * state here, so code that uses the instance directly works with the same mails, and Init has to
 * come first to supply the database, the device's id and the game code.
 */
#include "online/ServerMailService.h"

#include <limits>
#include <utility>

#include "online/MailService.h"
#include "platform/Device.h"

namespace ZUV::Services {

namespace {

constexpr const char* kGameCode = "zuv";

}  // namespace

void ServerMailService::Init(std::shared_ptr<Tavlek::Data::SQLiteConnection> connection) {
    Tavlek::MailService::MailService::Instance().Init(std::move(connection), Engine::Device::UniqueIdentifier(),
                                                      kGameCode, nullptr);
}

void ServerMailService::GetMailList(Tavlek::MailService::IMailService::ListCallback cb, bool forceUpdate) {
    Tavlek::MailService::MailService::Instance().GetMailList(std::move(cb), forceUpdate);
}

void ServerMailService::RemoveMail(int mailId, Tavlek::MailService::IMailService::RemoveCallback cb) {
    Tavlek::MailService::MailService::Instance().RemoveMail(mailId, std::move(cb));
}

// Checks the range before narrowing, as the cast alone could turn a large value into a wrong one:
// 2147483647 passes, 2147483648 and -1 give nullopt. Zero is accepted.
std::optional<std::int32_t> ServerMailService::RewardAmount(const Tavlek::MailService::MailRewardInfo& reward) {
    if (reward.RewardValue < 0 || reward.RewardValue > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(reward.RewardValue);
}

}  // namespace ZUV::Services
