/*
 * Refreshes the accepted-invite count through the Facebook service and then checks the rewards
 * against the stored count. If that service is gone, the same update runs at once with a count of
 * 0.
 */
#include "core/views/InviteCheck.h"

#include "core/services/ZUVFacebookService.h"
#include "data/business/UserStats.h"
#include "platform/Log.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void CheckAcceptedInvites(const std::shared_ptr<Services::UserService>& service) {
    // Held weakly because the callback is handed to this very service: an owning pointer kept
    // there would keep the service alive through itself.
    const std::weak_ptr<Services::ZUVFacebookService> facebook = service->FacebookService();
    const auto update = [service, facebook] {
        const auto social = facebook.lock();
        const int count = social ? social->AcceptedInviteCount() : 0;
        Engine::Log::Info("fb accepted invite count: " + std::to_string(count));
        service->UpdateFBInviteAcceptCount(count);
        service->CheckUpdateFBInviteReward(service->UserStats()->FBInviteAcceptCount());
    };
    if (const auto social = facebook.lock()) social->CheckInviteSuccess(update);
    else update();
}

}  // namespace ZUV::Views
