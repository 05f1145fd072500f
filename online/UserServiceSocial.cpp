// The game-state service's rules of the social network: the backend save after a chef-challenge
// dish and the invite reward tiers.
#include <algorithm>

#include "core/services/SC.h"
#include "core/services/ZUVFacebookService.h"
#include "data/business/Vocabularies.h"
#include "data/models/UserFBInviteRewardDao.h"
#include "platform/Log.h"
#include "rules/Saturating.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using Business::FBInviteState;
using Business::UserFBInviteReward;

const std::shared_ptr<ZUVFacebookService>& UserService::FacebookService() {
    return Tavlek::SC::TryResolveKept(_FacebookService);
}

// The need-save flag is cleared as soon as the request has been handed over. The answer may come
// later and is only logged.
void UserService::DoFacebookSave() {
    std::lock_guard lock(_saveLock);
    if (const auto& facebook = FacebookService())
        facebook->SaveData([](bool success) {
            Engine::Log::Info(std::string("facebook save success:") + (success ? "True" : "False"));
        });
    UpdateNeedFacebookSave(false);
}

// Links each stored row to its content tier by invite count. A row without a tier keeps a null
// link, which ClaimFBInviteReward tests for.
void UserService::OnLoaded(ContentList<UserFBInviteReward>& rows) {
    for (const auto& row : rows) row->SetFBInviteReward(GetFBInviteReward(row->InviteCount()));
}

std::shared_ptr<Business::FBInviteReward> UserService::GetFBInviteReward(int inviteCount) {
    return FBInviteRewardDict().Find(inviteCount);
}

std::shared_ptr<UserFBInviteReward> UserService::GetUserFBInviteReward(int inviteCount) {
    return UserFBInviteRewardDict().Find(inviteCount);
}

void UserService::InitUserFBInviteReward() {
    // Called for its effect: it makes sure the dictionary is there before the loop uses
    // _UserFBInviteRewardDict directly.
    UserFBInviteRewardDict();
    for (const auto& tier : FBInviteRewardDict().Values()) {
        // Tiers that already have a row are skipped, so running this again keeps their states.
        // With tiers 1, 3 and 5 and rows for 1 and 3, only a row for 5 is added.
        if (_UserFBInviteRewardDict->Find(tier->InviteCount())) continue;
        auto row = std::make_shared<UserFBInviteReward>();
        row->SetInviteCount(tier->InviteCount());
        row->SetInviteState(FBInviteState::None);
        Models::UserFBInviteRewardDao::Create(*row);
        row->SetFBInviteReward(tier);
        _UserFBInviteRewardDict->Add(tier->InviteCount(), row);
    }
}

// The stored count only rises here: with 5 stored, a report of 3 changes nothing and causes no
// save.
void UserService::UpdateFBInviteAcceptCount(int count) {
    if (UserStats()->FBInviteAcceptCount() >= count) return;
    UserStats()->SetFBInviteAcceptCount(count);
    SaveUserStats();
}

// Opens the tiers that the accepted count has reached. With 3 accepted and untouched tiers 1, 3
// and 5, rows 1 and 3 become claimable and 5 stays at None. Rows already claimable or claimed are
// passed over, so a claimed tier does not reopen and is not tracked twice.
void UserService::CheckUpdateFBInviteReward(int acceptedInviteCount) {
    const std::string level = std::to_string(UserData()->DinerLevel());
    for (const auto& row : UserFBInviteRewardDict().Values()) {
        if (row->InviteCount() > acceptedInviteCount || row->InviteState() != FBInviteState::None) continue;
        row->SetInviteState(FBInviteState::CanClaim);
        Models::UserFBInviteRewardDao::Save(*row);
        TrackStats(StatsType::FBInviteAccept, level, std::to_string(row->InviteCount()), "");
    }
    UpdateHasFBReward();
}

// The state is the guard against granting twice: a second call finds Claimed and returns before
// the reward.
void UserService::ClaimFBInviteReward(UserFBInviteReward& userFBInviteReward) {
    if (userFBInviteReward.InviteState() != FBInviteState::CanClaim) return;
    const auto& tier = userFBInviteReward.FBInviteReward();
    // A row whose tier left the content has nothing to grant.
    if (!tier) {
        Engine::Log::Warning("invite reward " + std::to_string(userFBInviteReward.InviteCount()) +
                             " has no tier in the content; nothing is granted");
        return;
    }
    EarnRewardGroup(tier->RewardGroup(), false);
    userFBInviteReward.SetInviteState(FBInviteState::Claimed);
    Models::UserFBInviteRewardDao::Save(userFBInviteReward);
    TrackStats(StatsType::FBInviteClaim, std::to_string(UserData()->DinerLevel()),
               std::to_string(userFBInviteReward.InviteCount()), "");
    const auto next = GetUserFBInviteReward(userFBInviteReward.InviteCount() + 1);
    // Assigning the same state again tells the next tier's row to redraw its claim button.
    if (next && next->InviteState() == FBInviteState::CanClaim) next->SetInviteState(FBInviteState::CanClaim);
    UpdateHasFBReward();
}

// Recomputed from the rows instead of being counted up and down, so it must run after their states
// change. No rows at all gives false.
void UserService::UpdateHasFBReward() {
    const auto& rows = UserFBInviteRewardDict().Values();
    UserData()->SetHasFBReward(std::ranges::any_of(
        rows, [](const auto& row) { return row->InviteState() == FBInviteState::CanClaim; }));
}

// Adds to the stored count instead of replacing it, and the sum stops at the limit instead of
// wrapping.
void UserService::UpdateFBInviteOverlayCount(int count) {
    UserStats()->SetFBInviteOverlayCount(SaturatingAdd(UserStats()->FBInviteOverlayCount(), count));
    SaveUserStats();
}

}  // namespace ZUV::Services
