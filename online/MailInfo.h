#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tavlek::MailService {

// One reward entry of a mail, as the backend wrote it.
struct MailRewardInfo {
    std::string RewardType;
    std::int64_t RewardValue = 0;
    std::string RewardIcon;
};

// A stored mail in memory.
struct MailInfo {
    std::int32_t MailId = 0;
    std::int32_t ServerMailId = 0;
    std::string Title;
    std::string Message;
    std::string MailType;
    std::string DisplayIcon;
    std::string SenderInfo;
    std::vector<MailRewardInfo> RewardList;
};

using MailInfoList = std::vector<std::shared_ptr<MailInfo>>;

}  // namespace Tavlek::MailService
