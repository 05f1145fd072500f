#pragma once
#include <optional>

#include "core/animation/SkinnedAnimator.h"
#include "platform/Object.h"

namespace ZUV::Managers {
class SoundManager;
}

// The player's figure: plays the sound of each animation and wears the player's outfit.
class PlayerAnimator : public SkinnedAnimator {
public:
    using BaseAnimator::PlayAnimation;
    void PlayAnimation(const std::string& animation, bool loop, std::function<void()> completeCallback = {},
                       std::function<void()> startCallback = {}) override;
    // Head and body of id 0 are left as they are; the hat is always dressed.
    void UpdatePlayerSkin(int playerHeadId, int playerBodyId, int playerHatId);

private:
    Engine::Ref<ZUV::Managers::SoundManager> _SoundManager;
    std::optional<Engine::Skin> playerSkin;
};
