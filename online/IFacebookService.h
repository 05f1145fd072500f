/*
 * Declares the asynchronous contract for sharing, invites, saves and score ranking on top of the
 * shared login interface. Calls that need an answer take a callback, while the invite count, the
 * id and the flow switch are plain synchronous calls. A save goes out as text, but comes back
 * through the callback as parsed JSON.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "online/ISocialPlatformService.h"

namespace Tavlek::SocialPlatformService {

// One leaderboard row.
struct FBRankInfo {
    std::string Name;
    std::int64_t Score = 0;
    std::int32_t Rank = 0;
    std::string ProfileUrl;
};

// The social network and the backend's save and leaderboard functions.
class IFacebookService : public ISocialPlatformService {
public:
    using SaveCallback = std::function<void(bool success, std::int64_t lastUpdate)>;
    // The payload is null when there is none.
    using GetSaveCallback =
        std::function<void(bool success, std::int64_t lastUpdate, std::shared_ptr<const nlohmann::json> payload)>;
    using RankList = std::shared_ptr<std::vector<FBRankInfo>>;
    using RankCallback = std::function<void(bool success, RankList top, RankList current, std::int32_t currentRank)>;

    virtual void SharePost(const std::string& link, std::function<void(bool)> cb) = 0;
    virtual void FBSave(const std::string& dataString, SaveCallback cb) = 0;
    virtual void FBGetSave(GetSaveCallback cb) = 0;
    // Both lists reach the callback as shared pointers, so a receiver tests them before it reads
    // rows.
    virtual void GetRank(int leaderboardId, int startRank, int endRank, int userCount, RankCallback cb) = 0;
    virtual void SubmitScore(std::int64_t score, int leaderboardId, std::function<void(bool)> cb) = 0;
    virtual void InviteFriend(const std::string& title, const std::string& message, std::function<void(bool)> cb) = 0;
    virtual int AcceptedInviteCount() = 0;
    virtual void ResetInviteData() = 0;
    // The callback carries no result, unlike the bool callbacks above.
    virtual void CheckInviteSuccess(std::function<void()> cb) = 0;
    virtual std::string GetFBId() = 0;
    virtual void SetUseNormalFlow(bool useNormalFlow) = 0;
};

}  // namespace Tavlek::SocialPlatformService
