#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Log.h"

namespace Kit {

// Base of a developer component of which one instance is wanted.
template <class T>
class DevSingleton : public Engine::Component {
public:
    // The one T; found in the scene when none is held (never set, or its object was destroyed).
    static T* Instance() {
        if (!instance) instance = Engine::GameObject::FindFirstActive<T>();
        return instance.Get();
    }

    void Awake() override {
        if (instance && instance.Get() != this) {
            Engine::Log::Warning("Mutiple instances of singleton " + gameObject()->name());
            return;
        }
        instance = static_cast<T*>(this);
    }

protected:
    static inline Engine::Ref<T> instance;
};

}  // namespace Kit
