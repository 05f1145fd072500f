/*
 * Holds the reward type names as string constants, in the same text form as the type of a mail's
 * reward entry. As inline statics they have one definition however many sources include the
 * header.
 */
#pragma once
#include <string>

namespace Tavlek::MailService {

// The reward kinds the mail backend knows across the maker's games.
class MailRewardType {
public:
    static inline const std::string RewardCoin{"coin"};
    static inline const std::string RewardGem{"gem"};
    static inline const std::string RewardGemNoAds{"gem_no_ads"};
    static inline const std::string RewardLearning{"learning"};
    static inline const std::string RewardDecoration{"deco"};
    static inline const std::string RewardPlayerCustom{"ps"};
    static inline const std::string RewardToken{"token"};
    static inline const std::string RewardTrader{"trader"};
    static inline const std::string RewardJailTrader{"jail_trader"};
};

}  // namespace Tavlek::MailService
