/*
 * Hands out objects from a named spawn pool and takes them back. TakePool must have found a pool
 * first; without one Spawn logs an error and returns null, and Despawn does nothing.
 */
#include "core/pools/PoolManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/pool/SpawnPool.h"

namespace ZUV::Managers {

void PoolManager::TakePool(const std::string& poolName) { _spawnPool = Engine::SpawnPool::Find(poolName); }

Engine::GameObject* PoolManager::Spawn(const std::string& templateName, Engine::GameObject* parent) {
    if (!_spawnPool) {
        Engine::Log::Error("No spawn pool for " + templateName);
        return nullptr;
    }
    Engine::GameObject* instance = _spawnPool->Spawn(templateName, parent);
    if (!instance) return nullptr;
    Engine::Transform* transform = instance->transform();
    // A reused instance may still carry the transform of its last use, so position, rotation and
    // scale are reset.
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalEulerAngles({0, 0, 0});
    transform->SetLocalScale({1, 1, 1});
    return instance;
}

void PoolManager::Despawn(Engine::GameObject* objectInstance, float delay) {
    // The delay counts unscaled time, so it also elapses while the time scale is 0.
    if (_spawnPool && objectInstance) _spawnPool->Despawn(objectInstance, delay, Engine::TimeKind::Unscaled);
}

}  // namespace ZUV::Managers
