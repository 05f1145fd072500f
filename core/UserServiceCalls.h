#pragma once
#include <optional>
#include <string>

// What the view layer asks of the game-state service; each call does nothing while the
// service is not registered (before start-up has made it).
namespace ZUV::UserServiceCalls {

std::optional<std::string> GetUIText(const std::string& key);
std::optional<std::string> GetOtherText(const std::string& type, int referenceId);
std::optional<std::string> CurrentLanguage();
void CommitDatabase();
// The statistics flag that the rate-us prompt was answered.
bool IsHighRatingButtonClicked();
void UpdateHighRatingButtonClicked();
void UpdateShowRateUsPanel(bool show);

}  // namespace ZUV::UserServiceCalls
