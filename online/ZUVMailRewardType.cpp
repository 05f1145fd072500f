/*
 * Translates a mail's reward kind into the game's currency name or buff number by searching short
 * tables of pointers to the kind strings.
 */
#include "online/ZUVMailRewardType.h"

#include <array>
#include <utility>

namespace ZUV::Services {

std::string ZUVMailRewardType::CurrencyType(const std::string& rewardType) {
    const std::array<std::pair<const std::string*, const char*>, 4> currencies{
        {{&Coin, "Coin"}, {&Gem, "Gem"}, {&Cash, "Cash"}, {&MagicPowder, "MagicPowder"}}};
    for (const auto& [kind, currency] : currencies)
        if (*kind == rewardType) return currency;
    return {};
}

int ZUVMailRewardType::BuffId(const std::string& rewardType) {
    const std::array<const std::string*, 3> buffs{&Buff1, &Buff2, &Buff3};
    // Buffs count from 1, so a match at index 1 gives 2, and 0 stays free for no match.
    for (std::size_t i = 0; i < buffs.size(); ++i)
        if (*buffs[i] == rewardType) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace ZUV::Services
