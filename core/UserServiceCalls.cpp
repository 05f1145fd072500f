#include "core/UserServiceCalls.h"

namespace ZUV::UserServiceCalls {

std::optional<std::string> GetUIText(const std::string&) { return std::nullopt; }
std::optional<std::string> GetOtherText(const std::string&, int) { return std::nullopt; }
std::optional<std::string> CurrentLanguage() { return std::nullopt; }
void CommitDatabase() {}
bool IsHighRatingButtonClicked() { return false; }
void UpdateHighRatingButtonClicked() {}
void UpdateShowRateUsPanel(bool) {}

}  // namespace ZUV::UserServiceCalls
