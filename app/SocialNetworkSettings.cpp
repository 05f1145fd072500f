/*
 * Chooses between a local and an offline social network by whether the installed settings give the
 * local account an id.
 */
#include "app/SocialNetworkSettings.h"

#include "core/services/InstalledSettings.h"
#include "platform/Log.h"
#include "platform/services/LocalSocialNetworkSdk.h"

namespace ZUV {

std::shared_ptr<Engine::ISocialNetworkSdk> SocialNetworkFromSettings(const std::filesystem::path& file) {
    const InstalledSettings account = InstalledSettings::Load(file).Section("social").Section("localAccount");
    Engine::LocalSocialAccount local{account.Text("id"), account.Text("name"), account.Text("email"), {}};
    // The id alone decides: an account with a name and email but no id still counts as absent.
    if (local.id.empty()) return std::make_shared<Engine::OfflineSocialNetworkSdk>();
    // A friend without "acceptsInvites" is added as one who declines.
    for (const InstalledSettings& buddy : account.Sections("friends"))
        local.friends.push_back({buddy.Text("id"), buddy.Text("name"), buddy.Flag("acceptsInvites", false)});
    Engine::Log::Info("social network: the local account " + local.id);
    return std::make_shared<Engine::LocalSocialNetworkSdk>(std::move(local));
}

}  // namespace ZUV
