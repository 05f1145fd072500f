/*
 * PlayAd reports success to the callback before it returns, and an empty callback is skipped.
 */
#include "shop/DisabledAdsService.h"

namespace Tavlek::AdsService {

void DisabledAdsService::Init(const IAdsConfig& /*config*/, bool /*normalFlow*/) { init = true; }

bool DisabledAdsService::HasAds(const std::string& /*param*/) { return false; }

void DisabledAdsService::PlayAd(const std::string& /*param*/, PlayCallback cb) {
    if (cb) cb(true);
}

}  // namespace Tavlek::AdsService
