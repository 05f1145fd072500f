#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace Engine {
class SpawnPool;
}

namespace ZUV::Managers {

// What both pool managers share: spawning a template of their pool and giving it back. Until
// Init has taken the pool, a spawn gives nothing.
class PoolManager : public Engine::Component {
public:
    // The instance under `parent` at local position 0, no rotation and scale 1, whatever the
    // pool held; null, with an error, without a pool.
    Engine::GameObject* Spawn(const std::string& templateName, Engine::GameObject* parent);
    // After `delay` seconds of real time.
    void Despawn(Engine::GameObject* objectInstance, float delay);

protected:
    void TakePool(const std::string& poolName);

    Engine::Ref<Engine::SpawnPool> _spawnPool;
};

}  // namespace ZUV::Managers
