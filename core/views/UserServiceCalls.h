#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ZUV::Services {
class UserService;
}

// What the view layer asks of the game-state service; each call does nothing while the
// service is not registered (before start-up has made it).
namespace ZUV::UserServiceCalls {

// Nothing until start-up has registered it.
std::shared_ptr<Services::UserService> Service();
std::optional<std::string> GetUIText(const std::string& key);
std::optional<std::string> GetOtherText(const std::string& type, int referenceId);
std::optional<std::string> CurrentLanguage();
void CommitDatabase();
// The statistics flag that the rate-us prompt was answered.
bool IsHighRatingButtonClicked();
void UpdateHighRatingButtonClicked();
void UpdateShowRateUsPanel(bool show);
bool HasTutorialActivated();
bool CanSpendCurrency(const std::string& currencyType, std::int32_t amount);

}  // namespace ZUV::UserServiceCalls
