#include "core/animation/SkinnedAnimator.h"

#include "platform/anim/SkeletonComponent.h"

void SkinnedAnimator::Dress(std::optional<Engine::Skin>& composed, const char* composedName,
                            const std::vector<std::string>& skins) {
    Engine::SkeletonComponent* skeleton = Skeleton();
    if (!skeleton) return;
    if (!composed) composed.emplace(composedName);
    if (const auto& data = skeleton->skeletonData()) {
        for (const std::string& name : skins)
            if (const Engine::Skin* skin = data->FindSkin(name)) composed->AddSkin(*skin);
    }
    // The stand-in shows a skin in the frame it is set, so no pose needs applying.
    skeleton->SetSkin(*composed);
}
