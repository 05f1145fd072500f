#pragma once
#include <optional>
#include <string>

#include "core/animation/BaseAnimator.h"
#include "core/animation/SkinnedAnimator.h"

namespace ZUV::Business {
class Tool;
}

// The kitchen pet: loads its skeleton when the customization changed.
class PetAnimator : public BaseAnimator {
public:
    using BaseAnimator::Init;
    static std::string SkeletonPath(int customizationId);
    void Init(int customizationId, const std::string& animation, bool loop);

private:
    int _currentPetId = 0;
};

// A tool's skeleton, loaded at every call.
class ToolAnimator : public BaseAnimator {
public:
    using BaseAnimator::Init;
    void Init(const ZUV::Business::Tool& tool, const std::string& animation, bool loop);
};

// An event guest on the skeleton of the scene, dressed by its id.
class GuestAnimator : public SkinnedAnimator {
public:
    using BaseAnimator::Init;
    int GuestId = 0;
    void Init(int guestId, const std::string& animation, bool loop);
    void UpdateGuestSkin(int guestId);

private:
    std::optional<Engine::Skin> guestSkin;
};

// An interface effect loaded by name, at every call.
class CollectAnimator : public BaseAnimator {
public:
    using BaseAnimator::Init;
    void Init(const std::string& animatorName, const std::string& animation, bool loop);
};

// The waiter on the skeleton of the scene.
class WaiterAnimator : public BaseAnimator {
public:
    using BaseAnimator::Init;
    void Init(const std::string& animation, bool loop);
};

// Interface effects driven by their screens.
class UIAnimator : public BaseAnimator {};
