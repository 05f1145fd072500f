/*
 * Keeps a registry of the existing skeleton components and advances their animation states in the
 * skeleton phase of each frame. Constructors and destructors maintain the registry, and UpdateAll
 * walks a copy of it.
 */
#include "platform/anim/SkeletonComponent.h"

#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Engine {

namespace {

// Every skeleton component in creation order.
std::vector<SkeletonComponent*>& All() {
    // Being local to the function, the list is created on first use, whatever order static objects
    // are initialised in.
    static std::vector<SkeletonComponent*> all;
    return all;
}

// Initialising this constant is what registers the module.
[[maybe_unused]] const bool installed = [] {
    Application::RegisterModule([] { Application::AddPhaseHook(Phase::Skeletons, SkeletonComponent::UpdateAll); });
    return true;
}();

}  // namespace

SkeletonComponent::SkeletonComponent() { All().push_back(this); }

SkeletonComponent::~SkeletonComponent() { std::erase(All(), this); }

void SkeletonComponent::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    state_.SetData(data_);
    const Skin* defaultSkin = data_ ? data_->FindSkin("default") : nullptr;
    // The skin is a copy, and an empty one when the data is null or has no "default".
    skin_ = defaultSkin ? *defaultSkin : Skin();
}

bool SkeletonComponent::SetSkin(const std::string& name) {
    const Skin* found = data_ ? data_->FindSkin(name) : nullptr;
    if (!found) {
        Log::Error("Skin not found: " + name);
        return false;
    }
    skin_ = *found;
    return true;
}

void SkeletonComponent::UpdateAll() {
    // Handlers may create or destroy skeletons: walk a snapshot and skip the destroyed.
    std::vector<std::pair<std::shared_ptr<ObjectHandle>, SkeletonComponent*>> snapshot;
    snapshot.reserve(All().size());
    for (SkeletonComponent* skeleton : All()) snapshot.emplace_back(skeleton->Handle(), skeleton);
    for (const auto& [handle, skeleton] : snapshot) {
        // The handle is tested first because the raw pointer may dangle once a handler has
        // destroyed the component.
        if (!handle->object || !skeleton->gameObject() || !skeleton->isActiveAndEnabled()) continue;
        skeleton->state_.Update(Time::deltaTime * skeleton->timeScale_);
    }
}

}  // namespace Engine
