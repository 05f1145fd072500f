#pragma once
#include <string>

#include "online/MailRewardType.h"

namespace ZUV::Services {

// The reward kinds of this game's mails.
class ZUVMailRewardType : public Tavlek::MailService::MailRewardType {
public:
    static inline const std::string Coin{"coin"};
    static inline const std::string Gem{"gem"};
    static inline const std::string Cash{"cash"};
    static inline const std::string MagicPowder{"magic_powder"};
    static inline const std::string Customization{"customization"};
    static inline const std::string Tool{"tool"};
    static inline const std::string Buff1{"buff_1"};
    static inline const std::string Buff2{"buff_2"};
    static inline const std::string Buff3{"buff_3"};

    // The game's currency ("Coin", "Gem", "Cash", "MagicPowder") of a currency kind; "" for another kind.
    static std::string CurrencyType(const std::string& rewardType);
    // The buff (1 to 3) of a buff kind; 0 for another kind.
    static int BuffId(const std::string& rewardType);
};

}  // namespace ZUV::Services
