#pragma once
#include "core/animation/BaseAnimator.h"
#include "platform/Object.h"

namespace ZUV::Managers {
class SoundManager;
}

// A non-player character: loads its skeleton by id and plays the sound of each animation.
class NpcAnimator : public BaseAnimator {
public:
    using BaseAnimator::Init;
    using BaseAnimator::PlayAnimation;
    static std::string SkeletonPath(int npcId, bool big);

    // Loads only when the id changed; a change of size alone keeps the skeleton.
    void Init(int npcId, const std::string& animation, bool loop, bool big);
    void PlayAnimation(const std::string& animation, bool loop, std::function<void()> completeCallback = {},
                       std::function<void()> startCallback = {}) override;

private:
    Engine::Ref<ZUV::Managers::SoundManager> _SoundManager;
    int _currentNpcId = 0;
};
