/*
 * Picks the skeleton data for each kind of figure, then plays the requested animation through
 * BaseAnimator. The one-argument Init must run before PlayAnimation, because it looks up the
 * skeleton component that is played on.
 */
#include "core/animation/Animators.h"

#include "data/business/Tool.h"

std::string PetAnimator::SkeletonPath(int customizationId) {
    return "Animations/SkeletonData/Pet/customization_" + std::to_string(customizationId) + "_SkeletonData";
}

void PetAnimator::Init(int customizationId, const std::string& animation, bool loop) {
    // The remembered id starts at 0, so a first call with id 0 loads nothing and plays on the data
    // already assigned.
    if (customizationId != _currentPetId) {
        _currentPetId = customizationId;
        Init(SkeletonPath(customizationId));
    }
    PlayAnimation(animation, loop);
}

void ToolAnimator::Init(const ZUV::Business::Tool& tool, const std::string& animation, bool loop) {
    // Unlike the pet, no last tool is remembered, so the path is loaded again even for the same
    // tool.
    Init("Animations/SkeletonData/Tool/" + tool.AnimatorName());
    PlayAnimation(animation, loop);
}

void GuestAnimator::Init(int guestId, const std::string& animation, bool loop) {
    Init(std::string());
    UpdateGuestSkin(guestId);
    PlayAnimation(animation, loop);
}

void GuestAnimator::UpdateGuestSkin(int guestId) {
    GuestId = guestId;
    Dress(guestSkin, "GuestSkin", {"Guest:" + std::to_string(guestId)});
}

void CollectAnimator::Init(const std::string& animatorName, const std::string& animation, bool loop) {
    Init("Animations/SkeletonData/UI/" + animatorName);
    PlayAnimation(animation, loop);
}

void WaiterAnimator::Init(const std::string& animation, bool loop) {
    Init(std::string());
    PlayAnimation(animation, loop);
}
