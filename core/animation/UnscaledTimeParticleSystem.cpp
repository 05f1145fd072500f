/*
 * Advances a particle system by unscaled time in frames where the time scale is 0. The _triggered
 * flag gates this: an ordinary effect is armed on enable, a trigger effect only by Play, and
 * disabling disarms both.
 */
#include "core/animation/UnscaledTimeParticleSystem.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/world/ParticleSystem.h"

void UnscaledTimeParticleSystem::Awake() { _particleSystem = gameObject()->GetComponent<Engine::ParticleSystem>(); }

void UnscaledTimeParticleSystem::OnEnable() { _triggered = !IsTriggerAnimation; }

void UnscaledTimeParticleSystem::OnDisable() { _triggered = false; }

void UnscaledTimeParticleSystem::Play() {
    if (!_particleSystem) return;
    if (IsTriggerAnimation) {
        // The last argument restarts the effect here, while Update passes false to continue it.
        _particleSystem->Simulate(static_cast<float>(Engine::Time::unscaledDeltaTime), true, true);
        _triggered = true;
    }
    _particleSystem->Play();
}

void UnscaledTimeParticleSystem::Stop() {
    if (_particleSystem) _particleSystem->Stop();
}

void UnscaledTimeParticleSystem::Update() {
    if (_triggered && Engine::Time::timeScale == 0 && _particleSystem)
        _particleSystem->Simulate(static_cast<float>(Engine::Time::unscaledDeltaTime), true, false);
}
