#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace Engine {
class ParticleSystem;
}

// A particle effect that keeps moving while the game is paused (time scale 0).
class UnscaledTimeParticleSystem : public Engine::Component {
public:
    bool IsTriggerAnimation = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // A trigger effect starts over from its beginning.
    void Play();
    void Stop();

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    bool _triggered = false;
};
