#pragma once
#include <optional>
#include <string>

// What the view layer asks of the game-state service. The service is not part of this build
// yet, so each call finds it absent: a lookup gives nothing and a change is skipped. When it
// joins, each body becomes the one call its name gives.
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
