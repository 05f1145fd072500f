#pragma once
#include <filesystem>
#include <memory>

namespace Engine {
class ISocialNetworkSdk;
}

namespace ZUV {

// The social network of the installed settings: the local account of "social.localAccount" when
// one is written there, else none reachable (every login fails).
std::shared_ptr<Engine::ISocialNetworkSdk> SocialNetworkFromSettings(const std::filesystem::path& file);

}  // namespace ZUV
