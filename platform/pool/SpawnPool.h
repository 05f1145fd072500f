#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine {

class GameObject;

// A named pool of prefab instances, registered under its object's name while it lives.
// Despawned instances wait inactive under the pool's object and are reused by the next spawn
// of their template.
class SpawnPool : public Component {
public:
    // Null when no pool of that name lives.
    static SpawnPool* Find(const std::string& name);

    void Awake() override;
    void OnDestroy() override;

    // A template spawned by name: the prefab registered at `prefabPath` (Resources).
    void AddTemplate(const std::string& name, std::string prefabPath);

    // A reused or new instance under `parent`, active; null, with a logged error, for a
    // template the pool does not have.
    GameObject* Spawn(const std::string& name, GameObject* parent);
    // The same, placed at a world position.
    GameObject* Spawn(const std::string& name, Vector3 position, GameObject* parent);
    // Takes the instance back after `delay` seconds on the given clock (at once for 0). An
    // object the pool did not spawn is left alone with a warning.
    void Despawn(GameObject* instance, double delay = 0, TimeKind clock = TimeKind::Scaled);
    bool IsSpawned(const GameObject* instance) const;

private:
    struct Instance {
        Ref<GameObject> object;
        std::string templateName;
        bool spawned = false;
        int generation = 0;  // a later spawn voids a despawn still waiting for its delay
    };
    Instance* FindInstance(const GameObject* object);
    GameObject* Take(const std::string& name, GameObject* parent, const Vector3* position);
    void DespawnNow(Instance& instance);

    std::map<std::string, std::string> templates_;
    std::vector<Instance> instances_;
};

}  // namespace Engine
