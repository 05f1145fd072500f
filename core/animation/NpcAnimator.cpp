/*
 * Loads a character's skeleton by id and plays a sound along with each single animation.
 */
#include "core/animation/NpcAnimator.h"

#include "core/services/SceneService.h"
#include "core/SoundManager.h"

std::string NpcAnimator::SkeletonPath(int npcId, bool big) {
    // Id 7 gives "npc_7_big_SkeletonData" when big, otherwise "npc_7_SkeletonData".
    return "Animations/SkeletonData/Npc/npc_" + std::to_string(npcId) + (big ? "_big_SkeletonData" : "_SkeletonData");
}

void NpcAnimator::Init(int npcId, const std::string& animation, bool loop, bool big) {
    if (npcId != _currentNpcId) {
        // Stored before PlayAnimation runs, which passes this id on to the sound manager.
        _currentNpcId = npcId;
        Init(SkeletonPath(npcId, big));
    }
    PlayAnimation(animation, loop);
}

void NpcAnimator::PlayAnimation(const std::string& animation, bool loop, std::function<void()> completeCallback,
                                std::function<void()> startCallback) {
    // Without a sound manager the animation still plays, silently.
    if (auto* sound = Tavlek::FindSceneService(_SoundManager)) sound->PlayAnimationSound(animation, _currentNpcId);
    BaseAnimator::PlayAnimation(animation, loop, std::move(completeCallback), std::move(startCallback));
}
