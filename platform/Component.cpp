/*
 * Turns changes of the enabled flag into lifecycle calls through Hierarchy, and passes named
 * messages to registered handlers.
 */
#include "platform/Component.h"

#include "platform/Hierarchy.h"
#include "platform/Transform.h"

namespace Engine {

Component::~Component() { Scheduler::StopAll(this); }

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && awoken_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        // Before Awake or under an inactive object only the flag changes.
        if (awoken_ && gameObject_->activeInHierarchy()) Hierarchy::Activate(this);
    } else if (enabledCalled_) {
        // Cleared before the call, so code that runs inside OnDisable does not see the old value.
        enabledCalled_ = false;
        Hierarchy::Call(this, &Component::OnDisable);
    }
}

void Component::RegisterMessage(std::string name, std::function<void()> handler) {
    messages_.emplace_back(std::move(name), std::move(handler));
}

bool Component::HandleMessage(const std::string& name) {
    // The first handler registered under a name wins; later duplicates are not reached.
    for (auto& [registered, handler] : messages_)
        if (registered == name) {
            handler();
            return true;
        }
    return false;
}

}  // namespace Engine
