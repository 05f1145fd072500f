#pragma once
#include <memory>

namespace ZUV::Services {
class UserService;
}

namespace ZUV::Views {

// Asks the social network which invites were accepted, then turns the reward tiers that the count
// reaches claimable; logged out, the stored count alone decides.
void CheckAcceptedInvites(const std::shared_ptr<Services::UserService>& service);

}  // namespace ZUV::Views
