/*
 * Forwards the view layer's questions and commands to the user service, resolving it anew on each
 * call. A screen can therefore call before registration and reach the service once it exists.
 */
#include "core/views/UserServiceCalls.h"

#include <memory>

#include "core/services/SC.h"
#include "data/business/UserStats.h"
#include "rules/UserService.h"

namespace ZUV::UserServiceCalls {

std::shared_ptr<Services::UserService> Service() {
    std::shared_ptr<Services::UserService> service;
    Tavlek::SC::TryResolve(service);
    return service;
}

// An empty optional means that there was no service to ask, so the caller can choose its own
// fallback text.
std::optional<std::string> GetUIText(const std::string& key) {
    if (auto service = Service()) return service->GetUIText(key);
    return std::nullopt;
}

std::optional<std::string> GetOtherText(const std::string& type, int referenceId) {
    if (auto service = Service()) return service->GetOtherText(type, referenceId);
    return std::nullopt;
}

std::optional<std::string> CurrentLanguage() {
    if (auto service = Service()) return service->CurrentLanguage();
    return std::nullopt;
}

void CommitDatabase() {
    if (auto service = Service()) service->CommitDatabase();
}

bool IsHighRatingButtonClicked() {
    auto service = Service();
    // The statistics object can be null even when the service exists, so both are tested; either
    // one missing reads as not clicked.
    return service && service->UserStats() && service->UserStats()->HighRatingButtonClicked();
}

void UpdateHighRatingButtonClicked() {
    if (auto service = Service()) service->UpdateHighRatingButtonClicked();
}

void UpdateShowRateUsPanel(bool show) {
    if (auto service = Service()) service->UpdateShowRateUsPanel(show);
}

bool HasTutorialActivated() {
    auto service = Service();
    return service && service->HasTutorialActivated();
}

bool CanSpendCurrency(const std::string& currencyType, std::int32_t amount) {
    auto service = Service();
    // Without the service nothing counts as affordable.
    return service && service->CanSpendCurrency(currencyType, amount);
}

}  // namespace ZUV::UserServiceCalls
