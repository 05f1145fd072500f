#include "platform/pool/SpawnPool.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"

namespace Engine {

namespace {

std::map<std::string, Ref<SpawnPool>>& Pools() {
    static std::map<std::string, Ref<SpawnPool>> pools;
    return pools;
}

}  // namespace

SpawnPool* SpawnPool::Find(const std::string& name) {
    auto it = Pools().find(name);
    return it != Pools().end() ? it->second.Get() : nullptr;
}

void SpawnPool::Awake() { Pools()[gameObject()->name()] = this; }

void SpawnPool::OnDestroy() {
    auto it = Pools().find(gameObject()->name());
    if (it != Pools().end() && it->second == this) Pools().erase(it);
}

void SpawnPool::AddTemplate(const std::string& name, std::string prefabPath) {
    templates_[name] = std::move(prefabPath);
}

SpawnPool::Instance* SpawnPool::FindInstance(const GameObject* object) {
    std::erase_if(instances_, [](const Instance& i) { return !i.object; });
    auto it = std::find_if(instances_.begin(), instances_.end(), [&](const Instance& i) { return i.object == object; });
    return it != instances_.end() ? &*it : nullptr;
}

GameObject* SpawnPool::Take(const std::string& name, GameObject* parent, const Vector3* position) {
    auto path = templates_.find(name);
    if (path == templates_.end()) {
        Log::Error("Spawn pool " + gameObject()->name() + " has no template " + name);
        return nullptr;
    }
    std::erase_if(instances_, [](const Instance& i) { return !i.object; });
    auto idle = std::find_if(instances_.begin(), instances_.end(),
                             [&](const Instance& i) { return !i.spawned && i.templateName == name; });
    if (idle == instances_.end()) {
        GameObject* made = position ? Resources::Instantiate(path->second, *position, parent)
                                    : Resources::Instantiate(path->second, parent);
        if (made) instances_.push_back({made, name, true, 1});
        return made;
    }
    idle->spawned = true;
    ++idle->generation;
    GameObject* object = idle->object.Get();
    object->SetParent(parent);
    if (position) object->transform()->SetPosition(*position);
    object->SetActive(true);
    return object;
}

GameObject* SpawnPool::Spawn(const std::string& name, GameObject* parent) { return Take(name, parent, nullptr); }

GameObject* SpawnPool::Spawn(const std::string& name, Vector3 position, GameObject* parent) {
    return Take(name, parent, &position);
}

void SpawnPool::DespawnNow(Instance& instance) {
    instance.spawned = false;
    GameObject* object = instance.object.Get();
    object->SetActive(false);
    object->SetParent(gameObject());
}

void SpawnPool::Despawn(GameObject* object, double delay, TimeKind clock) {
    Instance* instance = FindInstance(object);
    if (!instance || !instance->spawned) {
        Log::Warning("Spawn pool " + gameObject()->name() + " did not spawn " + (object ? object->name() : "null"));
        return;
    }
    if (delay <= 0) {
        DespawnNow(*instance);
        return;
    }
    Invoke(
        "Despawn", delay,
        [this, target = Ref<GameObject>(object), generation = instance->generation] {
            Instance* later = FindInstance(target.Get());
            if (later && later->spawned && later->generation == generation) DespawnNow(*later);
        },
        clock);
}

bool SpawnPool::IsSpawned(const GameObject* object) const {
    return std::any_of(instances_.begin(), instances_.end(),
                       [&](const Instance& i) { return i.spawned && i.object == object; });
}

}  // namespace Engine
