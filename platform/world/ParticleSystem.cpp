/*
 * Tracks playback as two flags and a clock. Play, Stop and Simulate change one system or go
 * through its children with ForEach; Update advances the clock only while playing.
 */
#include "platform/world/ParticleSystem.h"

#include "platform/Time.h"

namespace Engine {

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // Only a stopped system restarts from zero; a paused one resumes, so Play after
        // Simulate(2) continues from 2.
        if (!s.playing_ && !s.paused_) s.time_ = 0;
        s.playing_ = true;
        s.paused_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.playing_ = s.paused_ = false; });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [&](ParticleSystem& s) {
        s.time_ = (restart ? 0 : s.time_) + seconds;
        s.playing_ = false;
        s.paused_ = true;
    });
}

void ParticleSystem::Start() {
    // Leaves the children alone, so each follows its own playOnAwake setting.
    if (playOnAwake_) Play(false);
}

void ParticleSystem::Update() {
    if (playing_) time_ += static_cast<float>(unscaled_ ? Time::unscaledDeltaTime : Time::deltaTime);
}

}  // namespace Engine
