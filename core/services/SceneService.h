#pragma once
#include <memory>

#include "core/services/SC.h"
#include "platform/Object.h"

namespace Tavlek {

// Services that are components of the scene: the locator holds them without owning them, and
// a service that the engine destroys leaves an empty entry behind, so no user reaches a
// destroyed object between a scene's end and the next scene's registration.
template <class T>
void RegisterSceneService(T* service) {
    SC::RegisterSingleton<T>(std::shared_ptr<T>(service, [](T*) {}));
}

// The registered scene service, or null.
template <class T>
T* SceneService() {
    std::shared_ptr<T> registered;
    SC::TryResolve(registered);
    return registered.get();
}

// From the service's OnDestroy: empties the entry when it still holds this service.
template <class T>
void UnregisterSceneService(const T* service) {
    if (SceneService<T>() == service) SC::RegisterSingleton<T>(nullptr);
}

// The scene service a user keeps in a field: looked up again while absent or destroyed.
template <class T>
T* FindSceneService(Engine::Ref<T>& cached) {
    if (!cached) cached = SceneService<T>();
    return cached.Get();
}

}  // namespace Tavlek
